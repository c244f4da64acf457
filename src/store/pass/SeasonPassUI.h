#pragma once

#include "core/Enum.h"
#include "engine/audio/AudioClip.h"
#include "player/SharedList.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class EncPassQuest;
class Image;
class ListItem;
class PassLevelInfo;
class PassLevelListItem;
class PassQuestListItem;
class PassRewardListItem;
class PassStartPopup;
class RewardNameTag;
class ScrollView;
class Text;
class TextTimer;
class Toggle;
class ToggleObject;

/// The season pass: the track of rewards, the daily quests, and the season's quests in four groups.
class SeasonPassUI : public StackedScreen<SeasonPassUI> {
public:
    static void Declare(Binder<SeasonPassUI>& bind);

    enum class Tabs { LEVEL, DAILY, SEASON };

    /// The numbers are the season quests' `tabID`.
    enum class TierType { NONE, PLAY_FISHING, RECORD_POINT, CATCH_POINT, CATCH_STAR };

    /// The server's answer to a claim from a day or a season that has ended.
    static constexpr int OUT_OF_DATE = 4;

    /// Tells the player that the pass has changed, syncs it, and shows it anew at the track.
    static void Resync();

    /// A season that has ended closes the screen again.
    void Init(Tabs tab);
    void InitTab(Tabs tab);
    void Back() override;

private:
    using QuestRows = std::vector<Ref<PassQuestListItem>>;

    void OnEnable() override;
    void Start() override;

    void ShowSeason();
    void ShowPremium();
    void StartDailyTimer();
    void Reload();
    void InitContent(Tabs tab);
    void InitLevelList();
    void InitDailyQuest();
    void InitTierTab(TierType tier);
    void ShowQuests(const SharedList<EncPassQuest>& quests, QuestRows& rows, ScrollView& view);
    void UpdateRewardLevel();
    void CheckAlarms();
    void Refresh();
    void CloseNameTag();

    void OnChangedTab(Tabs tab);
    void OnSelectedReward(ListItem& item);
    void OnClickBuyPremium();
    void OnEndBuyPremium();
    void OnClickLevelInfoBtn();

    /// One of each for every tab, and for every group but NONE.
    std::vector<Ref<Toggle>> tabMenuList;
    std::vector<Ref<Node>> tabMenuDot;
    std::vector<Ref<Toggle>> tierMenuList;
    std::vector<Ref<Node>> tierMenuDot;
    Ref<ToggleObject> contentToggle;
    Ref<PassLevelListItem> levelTemplate;
    Ref<PassQuestListItem> questTemplate;
    /// The track's rows have no width, so its gap is the whole way from one level to the next.
    Ref<ScrollView> levelScroll;
    Ref<ScrollView> dailyScroll;
    Ref<ScrollView> seasonScroll;
    Ref<TextTimer> dailyQuestTimer;
    std::vector<Ref<TextTimer>> seasonQuestTimer;
    Ref<Image> rewardLevelGage;
    Ref<PassLevelInfo> passLevelInfo;
    Ref<Text> mapTitleText;
    Ref<Image> mapImage;
    Ref<Node> levelInfoGO;
    Ref<Node> PremiumBtnGO;
    Ref<Node> PremiumLockGO;
    Ref<RewardNameTag> rewardNameTag;
    Ref<PassStartPopup> passStartPopup;
    AudioClip bgm;

    std::vector<Ref<PassLevelListItem>> levelList;
    QuestRows dailyQuestList;
    QuestRows seasonQuestList;
    Ref<PassRewardListItem> _focusedReward;
    Tabs _currentTab = Tabs::LEVEL;
    /// The lobby's red dot may be out of date.
    bool _bChagnedAlarm = false;
};

TW_ENUM_NAMES(SeasonPassUI::Tabs, LEVEL, DAILY, SEASON)
TW_ENUM_NAMES(SeasonPassUI::TierType, NONE, PLAY_FISHING, RECORD_POINT, CATCH_POINT, CATCH_STAR)

} // namespace tw
