#pragma once

#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"

namespace tw {

/// The light that fills a tank from all round. It also makes the fog the colour of water under that fog's light.
class TankWater : public Light {
public:
    static void Declare(Binder<TankWater>& bind);

    void ApplyTo(Lighting& lighting) const override;

    /// Under white light.
    Color water;
};

/// Everything in an aquarium that is not a fish: the floor and what stands on it, the open water behind, and the
/// surface with its shafts of light.
class TankScenery : public Behaviour {
public:
    static void Declare(Binder<TankScenery>& bind);

    /// Builds that fishery's scenery in place of what is there. The pieces appear one a frame, because each is
    /// modelled, and its shader compiled, when it is first drawn.
    void Furnish(int fisheryId);

    /// Tints the floor and the decorations.
    void SetTint(Color tint);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    MeshRenderer& AddFurniture(std::string name, std::function<MeshData()> builder, std::string_view variant);
    Material MaterialOf(std::string_view variant) const;

    Ref<TankWater> water;
    Ref<MeshRenderer> backdrop;
    Ref<MeshRenderer> surface;
    Ref<MeshRenderer> shafts;

    std::shared_ptr<Texture> patterns;
    std::vector<Ref<MeshRenderer>> furniture;
};

} // namespace tw
