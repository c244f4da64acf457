#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class Animator;
class Image;
class Text;

enum class TierType : uint8_t { NONE, IRON, BRONZE, SILVER, GOLD, DIA };

/// IRON for a player who has no tier yet.
constexpr TierType ToTier(int tier)
{
    return TierType(std::clamp(tier, int(TierType::IRON), int(TierType::DIA)));
}

/// Shows a tier's emblem, and its name if there is a label.
void ShowTier(int tier, Image& icon, Text* title = nullptr);

/// An announcement that cannot be closed until its animation has ended.
class RivalTierPopup : public StackedPopup {
public:
    static void Declare(Binder<RivalTierPopup>& bind);

    void Open() override;
    void Back() override;

private:
    void OnCompleteAni();

    Ref<Node> tapGO;
    AudioClip effectClip;
    bool backEnabled = false;
};

/// Says that a new season has reset the tiers.
class RivalTierResetPopup : public RivalTierPopup {
public:
    static void Declare(Binder<RivalTierResetPopup>& bind);

    void Init() { Open(); }
};

/// Shows whether a day's battles moved the player up a tier, down, or neither.
class RivalTierChangePopup : public RivalTierPopup {
public:
    static void Declare(Binder<RivalTierChangePopup>& bind);

    /// Also the place of the new tier among the three emblems, of which the middle one is the old tier.
    enum class TierStatus { UP, KEEP, DOWN };

    void Init(uint8_t oldTier, uint8_t newTier);

private:
    void OnCompleteAni_IDEL();

    std::vector<Ref<Text>> tierTitleList;
    std::vector<Ref<Image>> tierIconList;
    Ref<Animator> tierAni;
    TierStatus tierStatus = TierStatus::KEEP;
};

} // namespace tw
