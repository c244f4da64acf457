#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

namespace tw {

class Text;
class ToggleObject;
class TweenAnimation;

/// One style of the combo counter.
class ComboStep : public Behaviour {
public:
    static void Declare(Binder<ComboStep>& bind);

    void Set(int count);

    /// Of the count sound, which climbs with the styles.
    float Pitch() const { return pitch; }

private:
    void OnCompleteComboCountAni();

    Ref<Text> comboText;
    Ref<TweenAnimation> comboCountAni;
    Ref<TweenAnimation> comboBgAni;
    Ref<TweenAnimation> stepEffectAni;
    float pitch = 1;
};

/// The combo count, in a hotter style for every ten. It is hidden at 0.
class ComboCounter : public Behaviour {
public:
    static void Declare(Binder<ComboCounter>& bind);

    int Combo() const { return comboCount; }
    void SetCombo(int count);

    /// Shows the plus mark when the count is above 0.
    void PlusCombo(int count);

private:
    Ref<ToggleObject> comboToggle;
    std::vector<Ref<ComboStep>> comboStepList;
    Ref<Node> ComboPlusGO;
    AudioClip countClip;

    int comboCount = 0;
};

} // namespace tw
