#pragma once

#include "core/Enum.h"
#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

/// A number that counts from one value to another, shown through the FixedText on its node.
class CounterText : public CachedBehaviour {
public:
    static void Declare(Binder<CounterText>& bind);

    enum class EaseType { linear, easeInQuad, easeOutQuad };

    /// As a duration or a delay: keeps the one that the counter has.
    static constexpr float KEEP = -1;

    /// `clip` plays when the counting begins.
    void SetCounter(float from, float to, float duration = KEEP, float delay = KEEP, AudioClip clip = {});

    /// Makes the value the start, and shows it.
    void Init(float value);

    void Play();
    bool IsPlaying() const { return _isPlaying; }

private:
    void OnEnable() override;
    void OnDisable() override { _isPlaying = false; }
    Routine Count();
    void Show(auto value);

    EaseType easeType = EaseType::linear;
    float playTime = 1;
    float delayTime = 0;
    bool autoPlayOnEnable = false;
    float start_number = 0;
    float end_number = 0;
    AudioClip audioClip;
    bool _isPlaying = false;
};

TW_ENUM_NAMES(CounterText::EaseType, linear, easeInQuad, easeOutQuad)

} // namespace tw
