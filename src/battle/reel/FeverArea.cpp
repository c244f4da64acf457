/*
 * Rewards keeping the tension gauge's edge inside a spot. The WatchEdge routine compares the two
 * each frame and sets spotAreaEnter; Check reads that flag and either drains the fever gauge or
 * collects time towards fever charges and combos. Enabling the area resets the times and the combo
 * and starts the routine, and disabling it stops the routine.
 */
#include "battle/reel/FeverArea.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "battle/hud/ComboCounter.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FeverPlus.h"
#include "battle/reel/TensionGauge.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"
#include "ui/widgets/Reshow.h"

namespace tw {

namespace {

constexpr float FADE_TIME = 0.3f;
constexpr Vec2 EFFECT_SIZE{258, 78};

/// Takes one charge off the time, if it holds one. The rest carries over.
bool Spend(float& time, float charge)
{
    // With a charge of 0.3, a time of 0.35 pays once and leaves 0.05. One call takes at most one
    // charge, however long the frame was.
    if (time < charge) return false;
    time -= charge;
    return true;
}

} // namespace

TW_BEHAVIOUR(FeverArea, CachedBehaviour)
{
    TW_FIELDS(area, insideGO, effectTrans, feverPlusPool, comboCounter);
}

void FeverArea::Init()
{
    feverPlusPool->Init();
}

void FeverArea::OnEnable()
{
    feverTime = comboTime = 0;
    feverPlusPool->Reset();
    comboCounter->SetCombo(0);
    StartRoutine(WatchEdge());
}

void FeverArea::OnDisable()
{
    SetSpotAreaEnter(false);
    SetSpotOn(false);
    effectTrans->SetActive(false);
    StopAllRoutines();
}

Routine FeverArea::WatchEdge()
{
    area->SetSize({SPOT_WIDTH, SPOT_HEIGHT});
    effectTrans->SetSize(EFFECT_SIZE);
    SetSpotOn(true);
    // Waits a frame before the first comparison. Both borders of the spot count as inside. Leaving
    // clears the fever time, so a charge needs an unbroken stay, while the combo time is kept
    // until the next entry.
    while (bSpotOn) {
        co_await NextFrame();
        const float edge = BattleUI::Instance()->tensionGauge->GaugeEdgeFromCenter();
        SetSpotAreaEnter(SpotX() - SPOT_WIDTH / 2 <= edge && edge <= SpotX() + SPOT_WIDTH / 2);
        if (!spotAreaEnter) feverTime = 0;
    }
}

void FeverArea::SetSpotOn(bool on)
{
    bSpotOn = on;
    // Ends the fade still running, so that two opposite fades do not work on the area together.
    fade.Kill();
    fade = Tween::Fade(*this, on ? 1 : 0, FADE_TIME);
}

void FeverArea::SetSpotAreaEnter(bool inside)
{
    spotAreaEnter = inside;
    insideGO->SetActive(inside);
    // OnDisable comes through here too, and the battle UI may be absent by then.
    if (BattleUI::Instance()) BattleUI::Instance()->tensionGauge->ShowThumb(inside);
}

void FeverArea::Check()
{
    // The gauge drains by the frame and not by the clock, so a pause would empty it.
    if (!bSpotOn || Time::DeltaTime() == 0) return;
    FeverGauge& gauge = *BattleUI::Instance()->feverGauge;
    if (!spotAreaEnter) return gauge.UpdateFeverGauge(false);

    feverTime += Time::DeltaTime();
    comboTime += Time::DeltaTime();
    // Spend stands first so that the charge is taken even when the gauge cannot be updated. With
    // the tests swapped, time would pile up and pay out in a burst afterwards. The combo below
    // follows the same rule, and also gains nothing during a BattleHold.
    if (Spend(feverTime, Battle::oneFeverChargeTime) && gauge.Updatable()) gauge.UpdateFeverGauge(true);
    if (Spend(comboTime, Battle::oneComboChargeTime) && gauge.Updatable() && !BattleUI::Instance()->BattleHold)
        AddCombo();
}

void FeverArea::AddCombo()
{
    Reshow(*effectTrans);
    // The total lives in fishData and the counter only displays it. A plus of 0 leaves the plus
    // mark untouched.
    UpdateCombo(++Battle::Instance()->fishData->comboCount, 0);
}

void FeverArea::UpdateCombo(int count, int plus)
{
    comboCounter->SetCombo(count);
    comboCounter->PlusCombo(plus);
}

} // namespace tw
