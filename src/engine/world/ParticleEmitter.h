#pragma once

#include "engine/motion/Emission.h"
#include "engine/world/Renderer.h"

namespace tw {

/// Throws out small pictures that then move on their own through the world, in game time. A pair is a range from which
/// each particle draws its value. Lengths and speeds grow with the node's scale.
class ParticleEmitter : public Renderer {
public:
    enum class Look { SOFT, DROP, FOAM, RING, BUBBLE, SPARK, LEAF, BIRD };

    /// FLAT lies level, as on water; MOTION is stretched along the way it moves.
    enum class Facing { CAMERA, FLAT, MOTION };

    static void Declare(Binder<ParticleEmitter>& bind);

    // These four also act on the emitters below this one, so that several make up one effect.

    /// Starts from the beginning; particles that are already out live on.
    void Play();
    /// Emits no more.
    void Stop();
    /// Removes the particles that are out.
    void Clear();
    /// Whether it is emitting or has particles left.
    bool IsPlaying() const;

    int ParticleCount() const { return int(particles.size()); }

    /// Foam covers a translucent thing that swims beneath it, and spray covers the foam.
    int Queue() const override { return Material::TRANSPARENT + (facing == Facing::FLAT ? 1 : 2); }
    void Draw(const Viewpoint& viewpoint) override;

    Look look = Look::SOFT;
    Facing facing = Facing::CAMERA;
    bool additive = false;
    /// Takes on the colour of the light, as spray does and sparks do not.
    bool lit = true;

    bool playOnEnable = true;
    /// Starts as if it had been playing for a lifetime.
    bool prewarm = false;
    Emission emission;

    /// The size of the box around the node in which they start.
    Vec3 area;
    /// They start at y = 0 however high the node is.
    bool onWater = false;
    /// They leave between these angles from the node's up axis, at `speed`, plus `wind`.
    Vec2 spread{0, 180};
    Vec2 speed;
    Vec3 wind;
    float gravity = 0;
    float drag = 0;
    /// How fast they wander from side to side.
    float sway = 0;
    /// The most that they turn, in degrees a second.
    float spin = 0;

    Vec2 lifetime{1};
    Vec2 size{0.2f};
    /// Their size at the end, as a multiple of the first.
    float growth = 1;
    /// With MOTION, the seconds of travel that their length covers.
    float stretch = 0.04f;
    Color color;
    std::optional<Color> endColor;
    /// The shares of their life spent fading in and fading out.
    Vec2 fade{0.05f, 0.5f};

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float lifetime;
        float chance;
        float age = 0;
    };

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Advance(float seconds);
    void Emit(int count);
    std::pair<Vec3, Vec3> Axes(const Particle& particle, const Viewpoint& viewpoint) const;

    std::vector<Particle> particles;
    float scale = 1;
    Mesh quads;
};

TW_ENUM_NAMES(ParticleEmitter::Look, SOFT, DROP, FOAM, RING, BUBBLE, SPARK, LEAF, BIRD)
TW_ENUM_NAMES(ParticleEmitter::Facing, CAMERA, FLAT, MOTION)

} // namespace tw
