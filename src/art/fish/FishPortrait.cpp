/*
 * Builds the look of one recipe, poses it in mid-swim and adds it to the portrait.
 */
#include "art/fish/FishPortrait.h"

#include "art/fish/FishLook.h"

namespace tw {

void AddFish(Portrait& portrait, const FishRecipe& recipe, int pixels, Vec3 position)
{
    constexpr int FINE_SKIN_FROM_PIXELS = 260;
    const FishLook look(recipe);
    Material material = look.fine.material;
    // The mesh stays fine at any size; only the skin changes, at 259 pixels or fewer.
    if (pixels < FINE_SKIN_FROM_PIXELS) material.textures = look.coarse.material.textures;
    SwimPose{.phase = 0.3f, .stroke = 0.5f}.ApplyTo(material);

    // A slender fish lies more steeply, which lets it be larger.
    const float rise = Lerp(26.0f, 8.0f, InverseLerp(0.2f, 0.55f, look.size.y));
    // A height of 0.2 gives a rise of 26 degrees, and 0.55 gives 8.
    const Quat pose = FromEuler({0, 0, -rise}) * FromEuler({0, recipe.scaler.targetRotationY - 8, recipe.roll});
    portrait.Add(look.fine.mesh, material, pose, position);
}

} // namespace tw
