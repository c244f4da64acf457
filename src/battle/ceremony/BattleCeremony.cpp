/*
 * Stages the landing leap. Init takes the fish from the line renderer, seats it under fishSpot at
 * its species' scale and roll, and starts one of three clips. When the clip reports its end,
 * CatchFishEvent passes it through OnEndCeremony to the camera's EndFinalJump. The body stays
 * visible until EndCeremony.
 */
#include "battle/ceremony/BattleCeremony.h"

#include "art/fish/FishScaler.h"
#include "battle/camera/CameraMovement.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishInfo.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

// Cases are told apart by their order in the enum: b1 and above, then a1 up to b1, then whatever
// lies below a1.
const char* ClipOf(FinalJumpCase finish)
{
    if (finish >= FinalJumpCase::b1) return "Catch_B";
    return finish >= FinalJumpCase::a1 ? "Catch_A_80" : "Catch_a";
}

} // namespace

TW_BEHAVIOUR(BattleCeremony, Behaviour)
{
    TW_FIELDS(fishSpot, body, finalJumpAnim, fanfareClip);
}

TW_BEHAVIOUR(CatchFishEvent, Behaviour)
{
    TW_HANDLERS(OnEndCatchFishAnimation);
}

void BattleCeremony::Init()
{
    Fish& fish = *FishLineRenderer::Instance()->fish;
    const FishScaler& scaler = Fish::ScaleOf(fish.fishInfo->fishID());
    // Hold leaves the fish itself unscaled and unturned, so the species' figures go on the holder.
    fish.Hold(*fishSpot);
    fishSpot->SetLocalScale(Vec3(scaler.finalJumpScale));
    fishSpot->SetLocalEuler({0, 0, scaler.targetRotationZ});
    finalJumpAnim->Play(ClipOf(scaler.finalJumpCase));
    body->SetActive(true);

    FishLineRenderer::Instance()->UpdateLineColor(0);
    fish.SetAnimatorBool("IsCatch", true);
    SoundManager::Instance()->PlayEffect(fanfareClip);
}

void BattleCeremony::OnEndCeremony()
{
    CameraMovement::Instance()->EndFinalJump();
}

void BattleCeremony::EndCeremony()
{
    body->SetActive(false);
}

} // namespace tw
