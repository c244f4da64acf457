/*
 * Shows the season pass in two widgets, both reading the SeasonPass model. One is a banner that
 * opens the pass screen and carries a red dot for waiting rewards. The other is a level gauge,
 * where SetTarget stores new values and starts an effect, and the end of that effect puts them on
 * screen.
 */
#include "store/pass/PassInfo.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/UtcTime.h"
#include "player/pass/SeasonPass.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

// Both ends belong to the season: from 1000 to 2000, the times 1000 and 2000 pass and 2001 does
// not.
bool InSeason()
{
    const int64_t now = UtcTime::NowMillis();
    return SeasonPass::Instance().StartTime() <= now && now <= SeasonPass::Instance().EndTime();
}

} // namespace

TW_BEHAVIOUR(PassInfo, Behaviour)
{
    TW_FIELDS(reddotGO);
    TW_HANDLERS(OnClickPass);
}

void PassInfo::Set()
{
    SetActive(InSeason());
    CheckAlarm();
}

void PassInfo::CheckAlarm()
{
    const SeasonPass& pass = SeasonPass::Instance();
    reddotGO->SetActive(pass.CheckLevelRewardAlarm() || pass.CheckDailyAlarm() || pass.CheckSeasonAlarm());
}

void PassInfo::OnClickPass()
{
    // Asked again here because the season can end while the banner that Set showed is still on
    // screen.
    if (!InSeason()) return ToastManager::Instance()->SetToast(Localization::Get("contestcalculate"));
    UIManager::Instance()->OpenStackedUI(MenuID::SEASONPASS, "LEVEL");
    LogEvent(AnalyticsEvent::CLICK_MENU_SEASONPASS);
}

TW_BEHAVIOUR(PassLevelInfo, Behaviour)
{
    TW_FIELDS(levelText, pearlGage, pearlText, gaugeEffectAni, effectClip);
    TW_HANDLERS(OnStartGaugeEffet, OnEndGaugeEffect);
}

void PassLevelInfo::ShowCurrent()
{
    Show(SeasonPass::Instance().PassLevel(), SeasonPass::Instance().NowPassXp());
}

void PassLevelInfo::SetTarget(int32_t level, int32_t exp)
{
    if (level == _passLevel && exp == _passExp) return;
    _targetLevel = level;
    _targetExp = exp;
    gaugeEffectAni->SetTrigger("effectOn");
}

void PassLevelInfo::Show(int32_t level, int32_t exp)
{
    _passLevel = level;
    _passExp = exp;
    const SeasonPass& pass = SeasonPass::Instance();
    levelText->SetText(std::to_string(level));
    pearlText->SetText(pass.IsTopLevel() ? std::to_string(exp) : Format("{0} / {1}", exp, pass.MaxPassXp()));
    // At the top level the gauge is full whatever exp is. Below it, 30 of 100 pearls fill 0.3, and
    // the lower bound of 1 prevents a division by zero.
    pearlGage->SetFillAmount(pass.IsTopLevel() ? 1 : float(exp) / float(std::max(pass.MaxPassXp(), 1)));
}

void PassLevelInfo::OnStartGaugeEffet()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

} // namespace tw
