#pragma once

#include "art/fish/FishMesh.h"
#include "engine/gfx/Material.h"

namespace tw {

/// The shape of a fish's body at one moment.
struct SwimPose {
    float phase = 0;  ///< Of the beat, in whole beats.
    float stroke = 1; ///< How wide the tail swings: 1 when cruising.
    float curl = 0;   ///< How far the whole body is bent: -1 to its left, 1 to its right.

    void ApplyTo(Material& material) const;
};

/// What all fish of a species share. Making it touches no graphics.
struct FishLook {
    static constexpr int FULL_SKIN_WIDTH = 768;

    explicit FishLook(const FishRecipe& recipe, int skinWidth = FULL_SKIN_WIDTH);

    /// The species' look, which lasts as long as somebody holds it. Null for an unknown id.
    static std::shared_ptr<const FishLook> Shared(uint32_t fishId);

    std::shared_ptr<Mesh> fine;
    std::shared_ptr<Mesh> coarse;
    Material material;
    Vec3 mouth;
    float beat; ///< Beats a second at cruising speed.
};

} // namespace tw
