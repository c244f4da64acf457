#pragma once

#include "foundation/Singleton.h"

namespace tw {

class Animator;
class EncInvenBaitEx;
class FixedText;
class Image;
class MainQuestListItem;

/// The lobby's card of the current main quest, with a button that equips the bait for it in one tap.
class QuickMainQuestInfo : public CachedBehaviour {
public:
    static void Declare(Binder<QuickMainQuestInfo>& bind);

    /// The quests during which a hint points at the reward button, and at the equip and upgrade buttons.
    static constexpr uint16_t GET_REWARD_QUEST_ID = 1001;
    static constexpr uint16_t QUICK_GUIDE_QUEST_ID = 1004;

    /// Also shows it, unless this fishery's quests are over.
    void Refresh();
    void SetEnable() { Refresh(); }
    void SetDisable() { SetActive(false); }
    /// Puts the shortcut button where the quest's goal and the claim button were.
    void SetShortcut();

    /// Whether it is slid open.
    bool QuestShow() const { return _bQuestShow; }
    void SetQuestShow(bool show);

private:
    void OnEnable() override;
    void Awake() override;
    void Start() override { Refresh(); }

    void RefreshQuickEquip();
    void ShowBait(const EncInvenBaitEx& bait);

    void OnClickQuestInfo();
    void OnClickInfoBtn();
    void OnClickQuickEquip();
    void OnClickShowQuest();
    void OnCompleteAni_ShowQuest() { bPlayingQuestShow = false; }

    Ref<MainQuestListItem> questInfo;
    Ref<Node> questInfoGO;
    Ref<Node> shortcutGO;
    Ref<Node> getRewardGO;
    Ref<Node> quickEquipBaitGO;
    Ref<Image> mapIcon;
    Ref<Image> fishIcon;
    Ref<FixedText> levelText;
    Ref<Node> baitEquipGuideGO;
    Ref<Node> gearUpgradeGuideGO;
    Ref<Node> getRewardGuideGO;
    Ref<Animator> showQuestAni;

    bool bPlayingQuestShow = false;
    bool _bQuestShow = true;
};

} // namespace tw
