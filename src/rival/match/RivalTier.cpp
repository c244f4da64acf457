/*
 * Draws tier emblems and runs the tier announcements. Back has no effect until OnCompleteAni has
 * set backEnabled, and the change popup starts its up, keep or down animation from
 * OnCompleteAni_IDEL.
 */
#include "rival/match/RivalTier.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

void ShowTier(int tier, Image& icon, Text* title)
{
    // Clamped to the five tiers: 0 gives "rival_tier_1" and 9 gives "rival_tier_5".
    const int shown = int(ToTier(tier));
    icon.SetSprite(UIManager::TierIconName(shown));
    if (title) title->SetKey("rival_tier_" + std::to_string(shown));
}

TW_BEHAVIOUR(RivalTierPopup, StackedPopup)
{
    TW_FIELDS(tapGO, effectClip);
    TW_HANDLERS(OnCompleteAni);
}

void RivalTierPopup::Open()
{
    tapGO->SetActive(false);
    StackedPopup::Open();
    SoundManager::Instance()->PlayEffect(effectClip);
}

void RivalTierPopup::Back()
{
    // The exchange uses up the permission, so a repeated Back does nothing.
    if (std::exchange(backEnabled, false)) StackedPopup::Back();
}

void RivalTierPopup::OnCompleteAni()
{
    backEnabled = true;
    tapGO->SetActive(true);
}

TW_BEHAVIOUR(RivalTierResetPopup, RivalTierPopup) {}

TW_BEHAVIOUR(RivalTierChangePopup, RivalTierPopup)
{
    TW_FIELDS(tierTitleList, tierIconList, tierAni);
    TW_HANDLERS(OnCompleteAni_IDEL);
}

void RivalTierChangePopup::Init(uint8_t oldTier, uint8_t newTier)
{
    const auto show = [this](TierStatus place, int tier) {
        ShowTier(tier, *tierIconList.at(size_t(place)), tierTitleList.at(size_t(place)).Get());
    };
    Open();
    tierStatus = oldTier == newTier ? TierStatus::KEEP : oldTier < newTier ? TierStatus::UP : TierStatus::DOWN;
    // The old tier takes the middle, place 1. From 2 to 3 the new one goes to place 0; an
    // unchanged tier is drawn over itself.
    show(TierStatus::KEEP, oldTier);
    show(tierStatus, newTier);
}

void RivalTierChangePopup::OnCompleteAni_IDEL()
{
    // Indexed by TierStatus, so the order must match that enum.
    constexpr std::array TRIGGERS{"IsUp", "IsKeep", "IsDown"};
    tierAni->SetTrigger(TRIGGERS.at(size_t(tierStatus)));
}

} // namespace tw
