#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace tw {

class FishModel;
class FlockController;
class Light;
class TankScenery;
struct AquariumFishData;

/// The aquarium in 3D: a fishery's scenery in one of the eight palettes, and the kept fish swimming in it.
class AquariumTank : public Behaviour {
public:
    static void Declare(Binder<AquariumTank>& bind);

    void Set(uint16_t fisheryId, int colorIndex);

    /// An index that is no palette shows the first.
    void SetColor(int colorIndex);

    /// On the sphere around the tank's node.
    Vec3 GetRandomPoint() const;

    /// The node that swims the fish; destroy it to take the fish out. Their bodies arrive one a frame, because the
    /// first of a species has to be built and painted.
    Node& MakeAquariumFish(const AquariumFishData& fish);

private:
    struct Arrival {
        Ref<FlockController> swimmer;
        uint16_t fishID;
        float length;
    };

    void Update() override;
    void OnDestroy() override;

    Ref<FlockController> swimmerTemplate;
    float radius = 0;
    float fogDensity = 0;
    Ref<Node> fishRoot;
    Ref<Light> causticsLight;
    Ref<Light> light2Light;
    Ref<TankScenery> scenery;
    Ref<Node> waterEffectTrans;

    /// Shadows in the distance, which take the shape of the fishery's heaviest species.
    std::vector<Ref<FishModel>> passersBy;
    std::deque<Arrival> arrivals;
};

} // namespace tw
