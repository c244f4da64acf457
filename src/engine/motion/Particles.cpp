/*
 * Simulates and draws small sprites that an Emission releases. LateUpdate advances them on
 * unscaled time: the living ones age and move, the expired ones go, and new ones are spawned
 * within the local rectangle. Paint derives each one's turn, swing, size and opacity from its age,
 * so none of these is stored.
 */
#include "engine/motion/Particles.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {

namespace {
constexpr size_t MOST_PARTICLES = 400;
constexpr float PREWARM_STEP = 0.1f;

/// In radians a second.
constexpr float SWAY_RATE = 3;

/// Seconds by which the particles' turns and swings are set apart, so that they never move in step.
constexpr float HEAD_START = 10;
} // namespace

TW_BEHAVIOUR(Particles, Graphic)
{
    TW_FIELDS(sprite, colors, playOnEnable, prewarm, direction, speed, gravity, drag, sway, spin, tumble);
    TW_FIELDS(lifetime, particleSize, growth, twinkle, fade);
    Emission::Declare(bind);
    TW_HANDLERS(Play, Stop, Clear);
}

void Particles::Awake()
{
    emission.Seed(Identity().slot);
}

void Particles::OnEnable()
{
    if (playOnEnable) Play();
}

void Particles::OnDisable()
{
    Stop();
    Clear();
}

void Particles::LateUpdate()
{
    // Before anything has been emitted, runs through the longest lifetime in small steps, about
    // twenty for 2 seconds, so that the effect first appears already filled.
    if (prewarm && emission.Fresh())
        for (float spent = 0; spent < lifetime.y; spent += PREWARM_STEP) Advance(PREWARM_STEP);
    if (IsPlaying()) Advance(Time::UnscaledDeltaTime());
}

void Particles::Advance(float seconds)
{
    // Exponential decay makes the slowing from drag the same however the time is split into
    // frames.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing - Vec2(0, gravity * seconds);
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Particles due beyond the limit are dropped, not saved for later.
    for (int due = emission.Advance(seconds); due > 0 && particles.size() < MOST_PARTICLES; --due)
        particles.push_back(Spawn());
}

Particles::Particle Particles::Spawn()
{
    const Rect area = LocalRect();
    const float angle = glm::radians(emission.Between(direction));
    const auto pick = size_t(emission.Between({0, colors.size()}));
    // An angle of 0 points up and 90 to the right. The pick can equal the number of colours when
    // the random number is at its maximum, so the remainder brings it back to the first.
    return {.position = {emission.Between({area.min.x, area.max.x}), emission.Between({area.min.y, area.max.y})},
            .velocity = Vec2(std::sin(angle), std::cos(angle)) * emission.Between(speed),
            .color = colors.empty() ? Color::WHITE : colors[pick % colors.size()],
            .size = emission.Between(particleSize),
            .lifetime = emission.Between(lifetime),
            .temper = emission.Between({-1, 1})};
}

// All are drawn from one rectangle and scaled, so that they share a picture instead of each having one of its size.
Affine Particles::Posture(const Particle& particle) const
{
    const float life = particle.age / particle.lifetime;
    // Divided by the largest size because Paint's rectangle already has that height.
    const float scale = particle.size / particleSize.y * Lerp(1.0f, growth, life) * (twinkle ? std::sin(life * PI) : 1);
    const float phase = particle.temper * (particle.age + HEAD_START);
    const float angle = glm::radians(spin) * phase;
    // Narrows the width and turns it negative, which looks like a flat piece flipping over.
    const float facing = std::cos(glm::radians(tumble) * (particle.age + phase) / 2);
    const Vec2 up = Vec2(std::sin(angle), std::cos(angle)) * scale;
    const Vec2 swing{sway * std::sin(SWAY_RATE * particle.age + phase), 0};
    return {Vec2(up.y, -up.x) * facing, up, particle.position + swing};
}

void Particles::Paint(Painter& painter, const Rect&)
{
    if (!sprite) return;
    // A sprite of 64 by 32 with a largest size of 10 gives halves of 10 and 5.
    const Vec2 half = sprite.NativeSize() / sprite.NativeSize().y * particleSize.y / 2.0f;
    const Painter::State own = painter.CurrentState();
    for (const Particle& particle : particles) {
        // Each starts again from the painter's own state, so transforms and opacities do not pile
        // up.
        Painter::State state = own;
        state.transform = own.transform * Posture(particle);
        state.alpha *= FadeOverLife(fade, particle.age / particle.lifetime);
        painter.SetState(state);
        painter.DrawSprite(sprite, {-half, half}, {GetGradient() * particle.color});
    }
}

} // namespace tw
