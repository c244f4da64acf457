/*
 * Simulates particles in world space and draws them as one mesh of quads. LateUpdate moves the
 * particles that are out, removes the expired and then emits as many as the Emission asks for.
 * Draw rebuilds the quads for each viewpoint, since most facings depend on the camera. A count of
 * awake emitters for each look decides when that look's shader program may be forgotten.
 */
#include "engine/world/ParticleEmitter.h"

#include "core/Shutdown.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/Programs.h"

#include <fmt/format.h>

#include <map>

namespace tw {

namespace {
constexpr size_t MOST_PARTICLES = 2000;
constexpr float PREWARM_STEP = 0.1f;
/// How long a look's program stays once the last emitter of that look has gone, as with a map or the aquarium.
constexpr float PROGRAM_KEPT_SECONDS = 2;

/// The emitters of each look that are awake, hidden or not.
std::map<ParticleEmitter::Look, int> awakeByLook;
const ResetOnShutdown reset{awakeByLook};

std::string ProgramOf(ParticleEmitter::Look look)
{
    // Draw and OnDestroy must agree on this name, or the wrong program would be forgotten.
    return fmt::format("world/particle {}", EnumName(look));
}

/// The light on something white that scatters it every way.
Color ScatteredLight(const Lighting& lighting)
{
    // The sum can pass 1, so it is clamped. A sky of 0.6 and a sun of 0.5 give 0.63 + 0.3 = 0.93.
    const Color sum = lighting.sky * 1.05f + lighting.sun * 0.6f;
    return {Clamp01(sum.r), Clamp01(sum.g), Clamp01(sum.b)};
}
} // namespace

TW_BEHAVIOUR(ParticleEmitter, Behaviour)
{
    TW_FIELDS(look, facing, additive, lit, playOnEnable, prewarm, area, onWater, spread);
    TW_FIELDS(speed, wind, gravity, drag, sway, spin, lifetime, size, growth, stretch, color, endColor, fade);
    Emission::Declare(bind);
    TW_HANDLERS(Play, Stop, Clear);
}

void ParticleEmitter::Play()
{
    // Emitters that are off are skipped here, whereas Stop and Clear make no such check.
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>())
        if (emitter->IsActiveAndEnabled()) emitter->emission.Begin();
}

void ParticleEmitter::Stop()
{
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>()) emitter->emission.Stop();
}

void ParticleEmitter::Clear()
{
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>()) emitter->particles.clear();
}

bool ParticleEmitter::IsPlaying() const
{
    return std::ranges::any_of(GetAllInChildren<ParticleEmitter>(), [](const ParticleEmitter* emitter) {
        return emitter->emission.Running() || !emitter->particles.empty();
    });
}

void ParticleEmitter::Awake()
{
    emission.Seed(Identity().slot);
    // `look` must stay the same from here until OnDestroy, which lowers the count under the same
    // key.
    ++awakeByLook[look];
}

// The check that runs later captures a copy of the look, because this emitter is gone by then.
void ParticleEmitter::OnDestroy()
{
    // An emitter of that look that wakes meanwhile keeps it, even if it has nothing to draw yet.
    if (--awakeByLook[look] == 0)
        ForgetProgramsOnceIdle({ProgramOf(look)}, PROGRAM_KEPT_SECONDS,
                               [look = look] { return awakeByLook[look] > 0; });
}

void ParticleEmitter::OnEnable()
{
    if (playOnEnable) emission.Begin();
}

void ParticleEmitter::OnDisable()
{
    // Without this, particles from before would reappear when the emitter is enabled again.
    emission.Stop();
    particles.clear();
}

void ParticleEmitter::LateUpdate()
{
    // The past is played in coarse steps, so that the particles already have mixed ages at the
    // first draw. A longest lifetime of 0.25 takes three steps.
    if (emission.Fresh() && prewarm)
        for (float spent = 0; spent < lifetime.y; spent += PREWARM_STEP) Advance(PREWARM_STEP);
    Advance(Time::DeltaTime());
}

void ParticleEmitter::Advance(float seconds)
{
    // The exponential makes drag independent of the frame rate: two half steps slow a particle as
    // much as one whole step.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * slowing + Vec3(0, GRAVITY * gravity * scale * seconds, 0);
        // Wind is added to the movement and not to the velocity, so drag never wears it down.
        particle.position += (particle.velocity + wind * scale) * seconds;
        if (sway != 0)
            particle.position.x +=
                std::sin(particle.age * (1.5f + particle.chance) + particle.chance * 40) * sway * scale * seconds;
    }
    // Removing comes before emitting, so that the places freed count towards the limit. New
    // particles do not move until the next step.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    Emit(emission.Advance(seconds));
}

void ParticleEmitter::Emit(int count)
{
    if (count <= 0) return;
    const Mat4 toWorld = GetNode().WorldMatrix();
    // The second column is where the node's up axis lands, so its length is the scale along that
    // axis. Advance and Axes use this value until the next emission.
    scale = glm::length(Vec3(toWorld[1]));
    // What exceeds the limit is dropped, not saved for a later frame.
    for (; count > 0 && particles.size() < MOST_PARTICLES; --count) {
        const Vec2 half(-0.5f, 0.5f);
        Vec3 position =
            toWorld * Vec4(area * Vec3{emission.Between(half), emission.Between(half), emission.Between(half)}, 1);
        if (onWater) position.y = 0;
        // The first angle tilts the heading away from up and the second turns it to a random side.
        // A spread of 0 to 0 sends everything straight up.
        const Vec3 heading =
            FromEuler({emission.Between(spread), emission.Between({0, 360}), 0}) * Vec3(0, emission.Between(speed), 0);
        // The 0 leaves out the node's position but keeps its turn and scale. The speed is thus
        // scaled already, while the size has to be multiplied.
        particles.push_back({position, toWorld * Vec4(heading, 0), emission.Between(size) * scale,
                             emission.Between(lifetime), emission.Between({0, 1})});
    }
}

std::pair<Vec3, Vec3> ParticleEmitter::Axes(const Particle& particle, const Viewpoint& viewpoint) const
{
    const float unlived = 1 - particle.age / particle.lifetime;
    // Growth is fastest at the start. With a growth of 3, half way through life the factor is
    // already 2.5.
    const float radius = particle.size / 2 * Lerp(growth, 1.0f, unlived * unlived);
    // The transpose undoes the view's rotation, so its columns are the camera's axes in the world.
    const glm::mat3 camera = glm::transpose(glm::mat3(viewpoint.view));
    const Vec3 right = facing == Facing::FLAT ? Vec3(1, 0, 0) : camera[0];
    const Vec3 up = facing == Facing::FLAT ? Vec3(0, 0, 1) : camera[1];

    // Chance picks a rate between -spin and spin, and the added 10 seconds give each particle its
    // own starting angle. With a spin of 90 and a chance of 0.75 it turns 45 degrees a second.
    float angle = glm::radians(spin) * (2 * particle.chance - 1) * (particle.age + 10);
    float length = radius;
    if (facing == Facing::MOTION) {
        const Vec3 motion = particle.velocity + wind * scale;
        const Vec2 seen(glm::dot(motion, right), glm::dot(motion, up));
        // The angle is measured from up towards right, as the returned axes expect, so motion to
        // the right lays the length along `right`.
        angle = std::atan2(seen.x, seen.y);
        // This is half the length. A speed of 10 with a stretch of 0.04 adds 0.2 here and 0.4 to
        // the whole quad.
        length += glm::length(seen) * stretch / 2;
    }
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    return {(right * cosine - up * sine) * radius, (right * sine + up * cosine) * length};
}

void ParticleEmitter::Draw(const Viewpoint& viewpoint)
{
    if (particles.empty()) return;
    MeshData& mesh = quads.Edit();
    mesh.vertices.clear();
    mesh.indices.clear();
    const Color light = lit ? ScatteredLight(viewpoint.lighting) : Color::WHITE;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // Without an end colour both ends are the same, and the tint does not change with age.
        Color tint = Lerp(color, endColor.value_or(color), life) * light;
        tint.a *= FadeOverLife(fade, life);
        const auto [across, along] = Axes(particle, viewpoint);
        const auto first = uint32_t(mesh.vertices.size());
        for (const Vec2& uv : {Vec2(-1, -1), {-1, 1}, {1, 1}, {1, -1}})
            mesh.Add(
                {particle.position + across * uv.x + along * uv.y, {particle.chance, life, particle.age}, uv, tint});
        mesh.AddQuad(first, first + 1, first + 2, first + 3);
    }
    Material material{.shader = ProgramOf(look), .cull = Material::Cull::NONE};
    // The vertices are in the world already, hence the identity matrix.
    DrawMesh(quads, material.Translucent(additive ? Material::Blend::ADD : Material::Blend::ALPHA), Mat4(1), viewpoint);
}

} // namespace tw
