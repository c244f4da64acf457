#pragma once

#include "engine/motion/Emission.h"
#include "engine/ui/Graphic.h"

namespace tw {

/// A widget that throws out small sprites from anywhere in its rectangle, in real time: sparkles, confetti, coins,
/// bubbles. A pair is a range from which each particle draws its value. Hiding it removes them all.
class Particles : public Graphic {
public:
    static void Declare(Binder<Particles>& bind);

    /// Starts from the beginning; particles that are already out live on.
    void Play() { emission.Begin(); }

    /// Emits no more.
    void Stop() { emission.Stop(); }
    void Clear() { particles.clear(); }

    /// Whether it is emitting or has particles left.
    bool IsPlaying() const { return emission.Running() || !particles.empty(); }
    int ParticleCount() const { return int(particles.size()); }

    void SetSprite(Sprite value) { sprite = std::move(value); }

private:
    friend class Emission;

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        float size;
        float lifetime;
        /// From -1 to 1: how this one spins, tumbles and sways.
        float temper;
        float age = 0;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Paint(Painter& painter, const Rect& rect) override;

    void Advance(float seconds);
    Particle Spawn();
    Affine Posture(const Particle& particle) const;

    Sprite sprite;
    /// Each particle takes one of these, times the widget's colour.
    std::vector<Color> colors;
    bool playOnEnable = true;
    /// Starts as if it had been playing for a lifetime.
    bool prewarm = false;

    /// In degrees clockwise from straight up.
    Vec2 direction{-180, 180};
    Vec2 speed{0};
    /// Downwards, in units a second per second.
    float gravity = 0;
    float drag = 0;
    /// How far they swing from side to side.
    float sway = 0;
    /// The most that they turn in the plane, and about their own upright axis, in degrees a second.
    float spin = 0;
    float tumble = 0;

    Vec2 lifetime{1};
    Vec2 particleSize{24};
    /// Their size at the end, as a multiple of the first.
    float growth = 1;
    /// They swell from nothing and shrink away again.
    bool twinkle = false;
    /// The shares of their life spent fading in and fading out.
    Vec2 fade{0.05f, 0.3f};

    Emission emission;
    std::vector<Particle> particles;
};

} // namespace tw
