/*
 * Presents the landed fish in front of a camera of its own. SetResult takes the body over,
 * switches the display on and starts Present, which eases the fish into its pose. Each frame
 * LateUpdate copies the main camera's view and places the stage so that the fish keeps its size on
 * the screen whatever the field of view.
 */
#include "battle/ceremony/FishingResult.h"

#include "art/fish/FishModel.h"
#include "art/fish/FishScaler.h"
#include "battle/camera/CameraMovement.h"
#include "battle/ceremony/RotateAround.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishInfo.h"
#include "battle/rod/FishLineRenderer.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"

namespace tw {

namespace {
constexpr float FIRST_PUSH = 10;
/// A tall fish is shown smaller, to take no more than this share of the screen's height.
constexpr float TALLEST_SHARE = 0.78f;
} // namespace

TW_BEHAVIOUR(FishingResult, Behaviour)
{
    TW_FIELDS(fishPoint, root, startLinePos, rat, displayCamera, stage);
    TW_FIELDS(panelWidth, fishLength, noseUp, presentTime);
}

void FishingResult::SetResult()
{
    Fish& fish = *FishLineRenderer::Instance()->fish;
    const FishScaler& scaler = Fish::ScaleOf(fish.fishInfo->fishID());
    fish.SetEnabled(false);
    // Must be known before SetResultEnable, which runs LateUpdate at once; StagePosition divides
    // by this height.
    fishHeight = fish.fishInfo->Model().Size().y * scaler.finalJumpScale;
    SetResultEnable(true);

    // By now the stage stands in its place, so Present starts from a local pose measured against
    // the right spot.
    fish.fishBody->SetParent(fishPoint.Get(), true);
    fish.fishBody->SetLocalScale(Vec3(scaler.finalJumpScale));
    fish.fishInfo->Model().GetNode().SetLayer(LAYER);
    fish.fishAnimator->Rebind();
    const Quat pose = FromEuler({-noseUp, scaler.targetRotationY, scaler.targetRotationZ});
    fishPoint->StartRoutine(Present(fish.fishBody, pose));
}

void FishingResult::SetResultEnable(bool enable)
{
    root->SetActive(enable);
    // Switching off just hides the root; the line's display mode and the blur are not touched on
    // this path.
    if (!enable) return;

    // Run by hand so that the view is right in this very frame. It returns early while the root is
    // inactive, so it has to follow SetActive.
    LateUpdate();
    // RotateAround zeroes its swing speed when enabled, so the push comes after the activation.
    rat->Push(FIRST_PUSH);
    FishLineRenderer::Instance()->SetOnDisplay(true);
    CameraMovement::Instance()->SetBlurEffect(true);
    CameraMovement::Instance()->Flash();
}

Routine FishingResult::Present(Ref<Node> fish, Quat pose)
{
    const Vec3 fromPosition = fish->LocalPosition();
    const Quat fromRotation = fish->LocalRotation();
    // The test comes before the addition, so the move does not stop short: with presentTime 1 and
    // frames of 0.4 seconds, it steps at 0.4, 0.8 and 1.2.
    for (float elapsed = 0; elapsed <= presentTime;) {
        co_await NextFrame();
        elapsed += Time::DeltaTime();
        const float t = Eased(Ease::OUT_CUBIC, elapsed / presentTime);
        fish->SetLocalPosition(Lerp(fromPosition, Vec3(0), t));
        fish->SetLocalRotation(glm::slerp(fromRotation, pose, t));
    }
}

// Taps find the fish through the main camera, so the display's own must see exactly what that one does.
void FishingResult::LateUpdate()
{
    if (!root->ActiveSelf()) return;
    const Camera& main = CameraMovement::Instance()->thisCam();
    root->SetPosition(main.GetNode().Position());
    root->SetRotation(main.GetNode().Rotation());
    displayCamera->SetFieldOfView(main.FieldOfView());
    // Comes last, as StagePosition reads the display camera's field of view and projects through
    // it.
    stage->SetPosition(StagePosition());
}

// Finds the distance at which a length of 1 covers `unit` canvas units. With a canvas 1000 high,
// fishLength 500 and a fish 2 tall, the height cap gives 1000 * 0.78 / 2 = 390, which wins over
// 500. At a 90 degree field of view, the range is then 1000 / (390 * 2), about 1.28.
Vec3 FishingResult::StagePosition() const
{
    const Vec2 canvas = Canvas::Extent();
    const float heightAtUnitRange = 2 * std::tan(glm::radians(displayCamera->FieldOfView()) / 2);
    const float unit = std::min(fishLength, canvas.y * TALLEST_SHARE / fishHeight);
    const float range = canvas.y / (unit * heightAtUnitRange);
    // Centres the fish in the width that the panel leaves free: 1600 less a panel of 600 puts it
    // at 500.
    return displayCamera->ScreenToWorld({(canvas.x - panelWidth) / 2, canvas.y / 2, range});
}

} // namespace tw
