#pragma once

#include "engine/motion/Ease.h"
#include "foundation/Singleton.h"

namespace tw {

class Animator;
class Camera;
class CameraEffects;

/// The fishing scene's camera, which frames every phase of a catch. Zooms, shakes and sways keep real time, and the
/// last two make the HUD tremble with the view.
class CameraMovement : public SingletonBehaviour<CameraMovement> {
public:
    static void Declare(Binder<CameraMovement>& bind);

    /// Snaps to the view at rest, and ends every move.
    void InitCameraAxis();

    /// Glides there, and lets go of whatever a fight has left switched on.
    void ResetCameraAxis(float time, Action onEnd = {}, Ease ease = Ease::LINEAR);

    /// Only zooms back.
    void SetZoomInit(float time, Action onEnd, Ease ease);

    /// By the float's flight, 0 to 1.
    void SetCastingZoom(float v);

    /// Looks down at the float.
    void Focusing(float time);
    void StartHook();
    void HookZoomIn(float time, bool highZoom);
    void HookZoomOut();

    /// By the gauge's fill, 0 to 1. A jump's or a fever's zoom goes first.
    void SetTensionZoom(float v);

    void JumpZoomIn();
    void JumpZoomOut();
    void EndJump();

    void StartFever();
    void StopFever();

    void StartShake();

    /// The landing shot, and its end, which brings the state RESULT.
    void StartFinalJump();
    void EndFinalJump();

    /// Whitens the picture for a moment.
    void Flash();
    void SetBlurEffect(bool on);
    void SetRadialBlurEffet(bool on);

    Camera& thisCam() const { return *camera; }

private:
    void Awake() override;
    void LateUpdate() override;

    Routine GlideToRest(float time);
    Routine Focus(float time);
    Routine Zoom(float toFov, float time);
    Routine ReleaseZoom(float toFov, float time);
    Routine Sway();
    Routine Shake();
    void MoveToRest(float share);
    static void Tremble(Node& node, Vec3 rest, float offset);
    void FeverZoomIn();
    void FeverZoomOut();

    Ref<Node> parentTrans;
    Ref<Node> camMove;
    /// Tips the view towards the fish, so that neither a near one nor a jump leaves the picture.
    Ref<Node> framing;
    float framingPitch = 0;
    Ref<Animator> anim;
    Ref<Camera> camera;
    Ref<CameraEffects> effects;

    Vec3 initPos{0, 6, -9};
    Vec3 initRot{5, 0, 0};
    float initFov = 35;
    float castingZoomStart = 35;
    float castingZoomEnd = 20;
    float battleZoomFov = 25;
    float battleZoomTime = 0.3f;
    float tensionZoomStart = 25;
    float tensionZoomEnd = 20;
    float feverZoomFov = 17;
    float feverZoomTime = 0.2f;
    float jumpZoomFov = 30;
    float jumpZoomTime = 0.3f;
    float resultZoomFov = 40;
    float resultZoomTime = 1;
    float hookZoomFov = 35;

    /// A shake's number of swings, its reach, and how many times it would fit into a second.
    float length = 0;
    float amp = 0;
    float speed = 1;

    bool fevering = false;
    bool feverZoom = false;
    bool jumpZoom = false;
    float preFov = 0;
    Ease zoomEasy = Ease::LINEAR;
    Action onZoomEnd;
    RoutineHandle shake;
};

} // namespace tw
