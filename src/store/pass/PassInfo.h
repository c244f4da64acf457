#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace tw {

class Animator;
class Image;
class Text;

/// The lobby's banner of the season pass. It shows only during a season.
class PassInfo : public Behaviour {
public:
    static void Declare(Binder<PassInfo>& bind);

    void Set();
    void CheckAlarm();

private:
    void OnClickPass();

    Ref<Node> reddotGO;
};

/// The pass level and its gauge of pearls.
class PassLevelInfo : public Behaviour {
public:
    static void Declare(Binder<PassLevelInfo>& bind);

    /// Shows the model's values at once.
    void ShowCurrent();

    /// Shows these at the end of an effect, unless they are showing already.
    void SetTarget(int32_t level, int32_t exp);

private:
    void Show(int32_t level, int32_t exp);
    void OnStartGaugeEffet();
    void OnEndGaugeEffect() { Show(_targetLevel, _targetExp); }

    Ref<Text> levelText;
    Ref<Image> pearlGage;
    Ref<Text> pearlText;
    Ref<Animator> gaugeEffectAni;
    AudioClip effectClip;

    int32_t _passLevel = 0;
    int32_t _passExp = 0;
    int32_t _targetLevel = 0;
    int32_t _targetExp = 0;
};

} // namespace tw
