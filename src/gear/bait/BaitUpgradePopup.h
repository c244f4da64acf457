#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class AniController;
class BaitListItem;
class EncInvenBaitEx;
class FishStar;
class Text;
struct Reply;

/// Raises a fish's bait by one level, or by all that its pieces and the player's gold pay for.
class BaitUpgradePopup : public AnimatedPopup {
public:
    static void Declare(Binder<BaitUpgradePopup>& bind);

    /// The failures combine as bits.
    enum class UpgradeResult { NONE, FAIL_GOLD, FAIL_AMOUNT, FAIL_ALL, SUCCESS };

    /// For the bait with that inventory index; an unknown one opens nothing.
    static void Create(uint64_t index);

    /// The gold of the one-level upgrade that was last shown.
    static int32_t SpendingGold() { return spendingGold; }

    /// Presses the upgrade button for the tutorial. `onEvent` runs when the bait has risen and the effect has ended,
    /// and `onRefused` when it will not rise.
    void OnClickGuideUpgrade(Action onEvent, Action onRefused = {});

    /// Back and the Back key are refused during an upgrade; the close button's press then waits for the upgrade's end.
    void Close() override;
    void Back() override;
    void OnBackKey() override;

private:
    /// After a failure the figures are those of the first level.
    struct Upgrade {
        UpgradeResult result = UpgradeResult::NONE;
        int levels = 0;
        int32_t gold = 0;
        int32_t xp = 0;
    };

    void OnEnable() override;

    void InitBait(uint64_t index);
    Upgrade CalulateUpgrade(int targetLevel) const;
    void UpdateUpgradeInfo();
    /// Gives the stars of the heaviest fish that the level brings.
    int ShowFigures(int level, const Ref<Text>& weight, const Ref<Text>& bite) const;
    void ShowCost();
    void RefreshItems();

    void OnClickUpgrade();
    void OnClickMultiUpgrade();
    bool Idle() const { return !ProcessingUpgrade && !closeAsked; }
    void AskBuyGold();
    void SetProcessingUpgrade(bool processing);
    Routine StartUpgrade(bool bMulti);
    /// Waits for the reply and the charge, then plays the change.
    Routine ShowUpgrade();
    void OnCompleteUpgrade(const Reply& reply);
    void OnUpdateAni();
    void OnCompleteAni() { SetProcessingUpgrade(false); }

    static inline int32_t spendingGold = 0;

    /// A close that is asked for while the popup opens comes later, and must not cut an upgrade short.
    bool closeAsked = false;
    /// The close button was pressed during an upgrade.
    bool closeWhenIdle = false;

    Ref<BaitListItem> baitItem;
    Ref<FishStar> fishStarOn;
    Ref<FishStar> fishStarOff;
    Ref<Text> weightText;
    Ref<Text> biteText;
    Ref<Text> nextWeightText;
    Ref<Text> nextBiteText;
    std::vector<Ref<Node>> nextGO;
    Ref<Node> maxGO;
    Ref<Node> blockGO;
    Ref<AniController> upgradeEffect;
    Ref<Node> effectParticles;
    Ref<Node> costGO;
    Ref<Text> goldText;
    Ref<Text> xpText;
    Ref<Node> multiGO;
    Ref<Text> multiCountText;
    Ref<Text> multiGoldText;
    Ref<Text> multiXpText;
    AudioClip upgradeClip;
    /// How long before the change the clip starts, so that its chime meets the flash.
    float clipLead = 0;

    std::shared_ptr<EncInvenBaitEx> _invenBait;
    UpgradeResult _upgradeResult = UpgradeResult::NONE;
    uint8_t _upgradeLevel = 0;
    bool ProcessingUpgrade = false;
    bool UpgradeCompleted = false;
    bool GoldUpdated = false;
    RoutineHandle upgrading;
    /// When the charge of the upgrade under way is full.
    double chargedAt = 0;
};

} // namespace tw
