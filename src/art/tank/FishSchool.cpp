/*
 * Moves a school by simple steering rules and draws it as a single mesh. Update advances the
 * clock, takes the lure's place from it and turns, moves and animates the members in order. Draw
 * then empties the mesh and has AddBody append each member afresh. Positions are relative to the
 * node, whose world matrix is applied only when the mesh is drawn.
 */
#include "art/tank/FishSchool.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace tw {

namespace {

constexpr float SIGHT = 0.9f;
constexpr float ELBOW_ROOM = 0.3f;
constexpr float SEPARATION = 14;
constexpr float ALIGNMENT = 1.6f;
constexpr float COHESION = 0.5f;
constexpr float ATTRACTION = 0.9f;
constexpr float LEVELLING = 1.2f;
constexpr float MIN_SPEED = 0.55f;
constexpr float MAX_SPEED = 1.25f;
constexpr float BEATS_PER_UNIT = 4;

/// The outline of a fish's side, 1 long, as (z, y): a fan around the first point, and then the tail's three corners.
constexpr Vec2 OUTLINE[] = {{0.12f, 0},      {0.5f, 0},        {0.32f, 0.1f},   {0.02f, 0.125f},
                            {-0.32f, 0.02f}, {-0.32f, -0.02f}, {0.02f, -0.12f}, {0.32f, -0.09f}};
constexpr Vec2 TAIL[] = {{-0.25f, 0}, {-0.52f, 0.14f}, {-0.43f, 0}, {-0.52f, -0.14f}};

} // namespace

TW_BEHAVIOUR(FishSchool, Behaviour)
{
    TW_FIELDS(count, area, size, back, belly, clock);
}

// Members start around the lure's place for the bound `clock`, so they need not first swim to it.
void FishSchool::Awake()
{
    Scatter chance(count);
    for (int i = 0; i < count; ++i)
        members.push_back({Lure() + chance.Offset() * Vec3(1, 0.4f, 0.6f), Vec3(1, 0, 0) + chance.Offset() * 0.2f,
                           size * chance.Between(0.8f, 1.2f), chance.Between(0, 1)});
}

// The three axes swing at different rates, so the path is not a plain loop. At clock 0 the lure is
// at (0, 0, area.z).
Vec3 FishSchool::Lure() const
{
    return area * Vec3(std::sin(clock * 0.21f), std::sin(clock * 0.33f), std::cos(clock * 0.29f));
}

Vec3 FishSchool::Steering(const Member& member, Vec3 lure) const
{
    Vec3 away{0};
    Vec3 heading{0};
    Vec3 centre{0};
    float neighbours = 0;
    for (const Member& other : members) {
        const Vec3 offset = other.position - member.position;
        const float distance = glm::length(offset);
        // A distance of 0 is the member itself, which is also in the list. Skipping it keeps it
        // out of the averages and guards the division below.
        if (distance == 0 || distance > SIGHT) continue;
        // The push is as long as the room that is missing: at a distance of 0.1 it is 0.2, and at
        // 0.3 it has faded to nothing.
        if (distance < ELBOW_ROOM) away -= offset * (ELBOW_ROOM / distance - 1);
        heading += other.velocity - member.velocity;
        centre += offset;
        ++neighbours;
    }
    const Vec3 toLure = lure - member.position;
    // Heading and centre are averaged over the neighbours, and the floor of 1 spares a lone fish a
    // division by zero. The pull to the lure is constant beyond a distance of 1 and weakens within
    // it. The last term damps climbing and diving.
    return away * SEPARATION + (heading * ALIGNMENT + centre * COHESION) / std::max(neighbours, 1.0f) +
           toLure * (ATTRACTION / std::max(glm::length(toLure), 1.0f)) - Vec3(0, member.velocity.y * LEVELLING, 0);
}

void FishSchool::Update()
{
    const float seconds = Time::DeltaTime();
    clock += seconds;
    const Vec3 lure = Lure();
    // Members change in place, so later ones steer by the new positions of earlier ones.
    for (Member& member : members) {
        const Vec3 velocity = member.velocity + Steering(member, lure) * seconds;
        const float speed = glm::length(velocity);
        // A velocity of exactly zero has no direction to scale, so the old one is kept. AddBody
        // needs a direction to turn the fish.
        if (speed > 0) member.velocity = velocity * (std::clamp(speed, MIN_SPEED, MAX_SPEED) / speed);
        member.position += member.velocity * seconds;
        member.phase = glm::fract(member.phase + speed * seconds * BEATS_PER_UNIT);
    }
}

void FishSchool::AddBody(MeshData& data, const Member& member) const
{
    const Quat heading = LookRotation(member.velocity);
    // The sign follows the swimming direction, so that fish heading either way along x are lit on
    // the same side.
    const Vec3 flank = heading * Vec3(member.velocity.x > 0 ? 1 : -1, 0.5f, 0);
    const float swing = std::sin(member.phase * 2 * PI);
    const auto add = [&](Vec2 point) {
        const float behind = 0.5f - point.x;
        // The bend grows with the square of the distance from the nose: none at z 0.5, and about a
        // quarter of the fish's length at the tail's tips.
        const Vec3 local(swing * behind * behind * 0.25f, point.y, point.x);
        return data.Add({member.position + heading * local * member.size, flank, {}, Lerp(belly, back, point.y * 9)});
    };

    const auto body = uint32_t(data.vertices.size());
    for (const Vec2& point : OUTLINE) add(point);
    constexpr uint32_t RIM = std::size(OUTLINE) - 1;
    // The remainder closes the fan: the last of the seven triangles joins the final rim point to
    // the first.
    for (uint32_t i = 0; i < RIM; ++i) data.AddTriangle(body, body + 1 + i, body + 1 + (i + 1) % RIM);

    const auto tail = uint32_t(data.vertices.size());
    for (const Vec2& point : TAIL) add(point);
    data.AddQuad(tail, tail + 1, tail + 2, tail + 3);
}

void FishSchool::Draw(const Viewpoint& viewpoint)
{
    MeshData& data = mesh.Edit();
    data.vertices.clear();
    data.indices.clear();
    for (const Member& member : members) AddBody(data, member);

    Material material{.shader = "tank/scenery PLANT", .cull = Material::Cull::NONE};
    DrawMesh(mesh, material.Set("uColor", Color::WHITE), GetNode().WorldMatrix(), viewpoint);
}

} // namespace tw
