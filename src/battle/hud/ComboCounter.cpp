/*
 * Shows the combo count through one of several ComboStep objects. ComboCounter picks the step by
 * the count and plays the sound at that step's pitch; the step sets the text and runs its own
 * animations, the background following when the count animation completes.
 */
#include "battle/hud/ComboCounter.h"

#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/Text.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/Reshow.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {
constexpr int COMBOS_PER_STYLE = 10;
}

TW_BEHAVIOUR(ComboStep, Behaviour)
{
    TW_FIELDS(comboText, comboCountAni, comboBgAni, stepEffectAni, pitch);
    TW_HANDLERS(OnCompleteComboCountAni);
}

void ComboStep::Set(int count)
{
    comboText->SetText(std::to_string(count));
    comboCountAni->Restart();
    // Fires at 10, 20, 30 and so on, which is when a new style begins, and goes on firing after
    // the last style is reached.
    if (count % COMBOS_PER_STYLE == 0) stepEffectAni->Restart();
}

void ComboStep::OnCompleteComboCountAni()
{
    comboBgAni->Restart();
}

TW_BEHAVIOUR(ComboCounter, Behaviour)
{
    TW_FIELDS(comboToggle, comboStepList, ComboPlusGO, countClip);
}

void ComboCounter::SetCombo(int count)
{
    comboCount = count;
    SetActive(count != 0);
    if (count == 0) {
        ComboPlusGO->SetActive(false);
        return comboToggle->SetToggleObject(0);
    }

    // A count of 25 gives style 2; counts beyond the last style stay on it. comboStepList needs a
    // step for every style of the toggle, in the same order.
    const int style = std::min(count / COMBOS_PER_STYLE, comboToggle->Count() - 1);
    if (style != comboToggle->Current()) comboToggle->SetToggleObject(style);
    ComboStep& step = *comboStepList.at(size_t(style));
    step.Set(count);
    SoundManager::Instance()->PlayEffect(countClip, 1, step.Pitch());
}

void ComboCounter::PlusCombo(int count)
{
    if (count > 0) Reshow(*ComboPlusGO);
}

} // namespace tw
