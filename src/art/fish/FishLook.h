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
    /// One level of detail. Its skin is painted only if it is ever drawn.
    struct Version {
        std::shared_ptr<Mesh> mesh;
        Material material;
    };

    explicit FishLook(const FishRecipe& recipe);

    /// The species' look, which lasts as long as somebody holds it. Null for an unknown id.
    static std::shared_ptr<FishLook> Shared(uint32_t fishId);

    /// Gives back the memory of its skins, which are painted again if the species is drawn again.
    void ReleaseSkins() const;

    /// Call it before drawing a frame. Once a scene holds a fish, even a hidden one, it compiles their shaders, so that
    /// this stall falls into the loading and not into the first jump.
    static void WarmUp();

    /// Lets WarmUp ready the programs that paint a skin, one a frame, ahead of a fish that is soon to be seen.
    static void WarmSkinsSoon();

    /// Lets WarmUp make the finest mesh and paint the skins of a species that is soon to be seen up close, a part a
    /// frame, rather than all in the frame that first shows it.
    static void PaintSoon(const std::shared_ptr<FishLook>& look);

    /// Makes the next part of the finest mesh and the skins. True once all of them are done.
    bool PaintAhead();

    Version fine;
    Version coarse;
    /// Both with the coarse skin and shader.
    Version rough;
    Version sketch;
    Vec3 mouth;
    Vec3 size;
    float beat; ///< Beats a second at cruising speed.
};

} // namespace tw
