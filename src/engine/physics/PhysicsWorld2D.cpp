/*
 * Steps a Box2D world over the active bodies below a node and carries the results back to the
 * scene. Each step first drops and admits members, then copies settings from the scene, advances
 * the solver, writes dynamic bodies back to their nodes, and last raises the contacts noted on the
 * way. Signals come last so that listeners see the new positions and run outside the solver.
 * Coordinates are relative to the world's node and scaled to metres.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include "engine/markup/Binder.h"
#include "engine/physics/Body2D.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

#include <box2d/box2d.h>

#include <list>

namespace tw {

namespace {

constexpr float UNITS_PER_METRE = 100;

// Enough for a tower of thirty boxes to stand still.
constexpr int SUBSTEPS = 4;
constexpr int VELOCITY_ITERATIONS = 16;
constexpr int POSITION_ITERATIONS = 6;

b2Vec2 ToMetres(Vec2 units)
{
    return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

} // namespace

class PhysicsWorld2D::Simulation : b2ContactListener {
public:
    Simulation() { world.SetContactListener(this); }

    void Step(const Node& space, float seconds)
    {
        UpdateMembers(space);
        for (const Member& member : members) ReadFromScene(member, space);
        for (int i = 0; i < SUBSTEPS; ++i) world.Step(seconds / SUBSTEPS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const Member& member : members) WriteToScene(member, space);
        RaiseContacts();
    }

private:
    struct Member {
        Ref<Body2D> owner;
        b2Body* body = nullptr;
    };

    struct Contact {
        Ref<Body2D> first;
        Ref<Body2D> second;
        Signal<Body2D&> Body2D::* signal;
    };

    void UpdateMembers(const Node& space)
    {
        std::vector<Body2D*> present = space.GetAllInChildren<Body2D>();
        std::erase_if(present, [](const Body2D* body) { return !body->IsActiveAndEnabled(); });

        members.remove_if([&](const Member& member) {
            // Each known owner is taken out of present here, so what is left over afterwards are
            // the newcomers.
            const bool left = std::erase(present, member.owner.Get()) == 0;
            // Box2D reports the end of touching contacts while it destroys a body, and OwnerOf
            // then reads this member, so the body has to go before the list entry does.
            if (left) world.DestroyBody(member.body);
            return left;
        });
        for (Body2D* newcomer : present) Admit(*newcomer, space);
    }

    void Admit(Body2D& owner, const Node& space)
    {
        Member& member = members.emplace_back(&owner);
        b2BodyDef definition;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&member);
        member.body = world.CreateBody(&definition);
        // A dynamic body is given its widget's place only here, since later steps move just the
        // static ones.
        MoveToWidget(member, space);

        // The solver keeps a skin around every polygon, which would show as a gap between stacked boxes.
        const b2Vec2 half = ToMetres(Ref<Widget>(owner.Get<Widget>())->Size() / 2.0f);
        b2PolygonShape shape;
        // A widget of 100 by 50 units gives halves of 0.5 and 0.25 metres, less the skin. The size
        // is read once, on admission.
        shape.SetAsBox(half.x - b2_polygonRadius, half.y - b2_polygonRadius);
        member.body->CreateFixture(&shape, owner.density)->SetFriction(owner.friction);
    }

    static void MoveToWidget(const Member& member, const Node& space)
    {
        const Node& node = member.owner->GetNode();
        member.body->SetTransform(ToMetres(space.InverseTransformPoint(node.Position())),
                                  glm::radians(node.LocalEuler().z));
    }

    static void ReadFromScene(const Member& member, const Node& space)
    {
        const Body2D& owner = *member.owner;
        const bool dynamic = owner.kind == Body2D::Kind::DYNAMIC;
        member.body->SetType(dynamic ? b2_dynamicBody : b2_staticBody);
        member.body->SetGravityScale(owner.gravityScale);
        // Admit makes a single fixture for each body, so the first in the list is the only one.
        member.body->GetFixtureList()->SetSensor(owner.isTrigger);
        if (!dynamic) MoveToWidget(member, space);
    }

    static void WriteToScene(const Member& member, const Node& space)
    {
        if (member.body->GetType() != b2_dynamicBody) return;
        Node& node = member.owner->GetNode();
        const b2Vec2 metres = member.body->GetPosition();
        // A position of 2.5 metres comes back as 250 units, with z at 0 in the world's own space.
        node.SetPosition(space.TransformPoint(Vec3(metres.x, metres.y, 0) * UNITS_PER_METRE));
        node.SetLocalEuler({0, 0, glm::degrees(member.body->GetAngle())});
    }

    static bool IsTrigger(b2Contact& contact)
    {
        return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    }

    static Ref<Body2D> OwnerOf(b2Fixture& fixture)
    {
        return reinterpret_cast<Member*>(fixture.GetBody()->GetUserData().pointer)->owner;
    }

    // The world may not be changed during its step, so listeners hear of contacts afterwards.
    void Note(b2Contact& contact, Signal<Body2D&> Body2D::* signal)
    {
        contacts.push_back({OwnerOf(*contact.GetFixtureA()), OwnerOf(*contact.GetFixtureB()), signal});
    }

    void BeginContact(b2Contact* contact) override
    {
        Note(*contact, IsTrigger(*contact) ? &Body2D::onTriggerEnter : &Body2D::onCollisionEnter);
    }

    void EndContact(b2Contact* contact) override
    {
        // There is no exit signal for triggers, so the end of such a contact is dropped.
        if (!IsTrigger(*contact)) Note(*contact, &Body2D::onCollisionExit);
    }

    void RaiseContacts()
    {
        // The list is emptied before any listener runs, and a contact is skipped when either body
        // is gone by then.
        for (const auto& [first, second, signal] : std::exchange(contacts, {})) {
            if (!first || !second) continue;
            (*first.*signal)(*second);
            (*second.*signal)(*first);
        }
    }

    b2World world{{0, GRAVITY}};

    /// A list, because each body points at its entry.
    std::list<Member> members;
    std::vector<Contact> contacts;
};

TW_BEHAVIOUR(PhysicsWorld2D, Behaviour) {}

// Defined here, where Simulation is a complete type, as unique_ptr needs that to destroy it.
PhysicsWorld2D::PhysicsWorld2D() = default;
PhysicsWorld2D::~PhysicsWorld2D() = default;

void PhysicsWorld2D::Update()
{
    if (!simulation) simulation = std::make_unique<Simulation>();
    simulation->Step(GetNode(), Time::DeltaTime());
}

} // namespace tw
