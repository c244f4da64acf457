#pragma once

#include "engine/base/Values.h"
#include "engine/scene/Component.h"

#include <random>

namespace tw {

/// When an emitter throws out its particles, and the chance that makes them differ.
class Emission {
public:
    /// Offers the four settings to templates, for a class that has a member `emission`.
    template <class T>
    static void Declare(Binder<T>& bind)
    {
        bind.Copied(&T::emission);
        bind.Attribute("delay", [](T& owner, std::string_view text) { ReadValue(text, owner.emission.delay); });
        bind.Attribute("burst", [](T& owner, std::string_view text) { ReadValue(text, owner.emission.burst); });
        bind.Attribute("rate", [](T& owner, std::string_view text) { ReadValue(text, owner.emission.rate); });
        bind.Attribute("duration", [](T& owner, std::string_view text) { ReadValue(text, owner.emission.duration); });
    }

    /// Each has its own chance, so that effects never change what the game's random source gives next.
    void Seed(uint32_t seed);

    void Begin();
    void Stop() { running = false; }
    bool Running() const { return running; }

    /// Whether it has begun and has yet to emit anything.
    bool Fresh() const { return running && burstDue; }

    /// How many particles fall due in that much more time.
    int Advance(float seconds);

    /// Any number from the range's x to its y.
    float Between(Vec2 range);

    float delay = 0;
    /// How many come out at once at the start, and then how many a second, for `duration` or, at 0, until stopped.
    int burst = 0;
    float rate = 0;
    float duration = 0;

private:
    bool running = false;
    bool burstDue = false;
    float clock = 0;
    float owed = 0;
    std::minstd_rand random;
};

/// The opacity at a share of a particle's life; `fade` holds the shares spent fading in and fading out.
inline float FadeOverLife(Vec2 fade, float life)
{
    return (1 - InverseLerp(fade.x, 0, life)) * (1 - InverseLerp(1 - fade.y, 1, life));
}

} // namespace tw
