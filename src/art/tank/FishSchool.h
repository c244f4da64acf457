#pragma once

#include "art/scenery/Noise.h"
#include "engine/world/Renderer.h"

namespace tw {

/// A school of tiny fish, drawn as one mesh. Each keeps its distance from its neighbours, heads their way, and follows
/// a lure that wanders through `area`.
class FishSchool : public Renderer {
public:
    static void Declare(Binder<FishSchool>& bind);

    int Queue() const override { return Material::OPAQUE; }
    void Draw(const Viewpoint& viewpoint) override;

private:
    struct Member {
        Vec3 position;
        Vec3 velocity;
        float size;
        float phase;
    };

    void Awake() override;
    void Update() override;
    Vec3 Lure() const;
    Vec3 Steering(const Member& member, Vec3 lure) const;
    void AddBody(MeshData& data, const Member& member) const;

    int count = 0;

    /// How far the lure strays from the node, each way.
    Vec3 area;
    float size = 0.2f;
    Color back;
    Color belly;

    /// Where on its way the lure is.
    float clock = 0;
    std::vector<Member> members;
    Mesh mesh;
};

} // namespace tw
