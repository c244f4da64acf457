#include "art/fish/FishPortrait.h"

#include "art/fish/FishLook.h"

namespace tw {

void AddFish(Portrait& portrait, const FishRecipe& recipe, int pixels, Vec3 position)
{
    FishLook look(recipe, std::clamp(pixels * 2, FishLook::FULL_SKIN_WIDTH / 2, FishLook::FULL_SKIN_WIDTH));
    SwimPose{.phase = 0.3f, .stroke = 0.5f}.ApplyTo(look.material);

    // A slender fish lies more steeply, which lets it be larger.
    const float depth = look.coarse->Data().Extent().Size().y;
    const float rise = Lerp(26.0f, 8.0f, InverseLerp(0.2f, 0.55f, depth));
    const Quat pose = FromEuler({0, 0, -rise}) * FromEuler({0, recipe.scaler.targetRotationY - 8, recipe.roll});
    portrait.Add(look.fine, look.material, pose, position);
}

} // namespace tw
