#pragma once

#include "engine/scene/Node.h"

namespace tw {

class FishModel;
class ParticleEmitter;

/// Carries the hooked fish just under the surface between its jumps, and lets it act out the fight: it heads where it
/// is going, sprints and thrashes in a bolt, lies on its side when stunned, and dives away from a snapped line.
/// Nothing here bears on the rules.
class FishSwimmer : public Behaviour {
public:
    static void Declare(Binder<FishSwimmer>& bind);

    /// The fish comes up from below. It must have been put under `sizemaker`.
    void Carry(FishModel& fish, float length);
    void Release();

    Ref<Node> sizemaker;

private:
    /// How it swims, and how far it lies over, in degrees.
    struct Manner {
        float effort;
        float thrash;
        float roll;
        /// The depth of its middle, as a share of its height.
        float depth;
    };

    void Update() override;

    static Manner CurrentManner();
    static float WantedHeading();

    Ref<FishModel> model;
    Ref<ParticleEmitter> wake;
    float heading = 0;
    float roll = 0;
    float depth = 0;
    /// How far it has got since the line snapped.
    float escaped = 0;
};

} // namespace tw
