#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Color.h"
#include "foundation/Singleton.h"

#include <array>

namespace tw {

class Fish;
class LineRenderer;
class LureController;

/// Shapes the fishing line in every phase of a catch, and flies the float out on a cast. The fall of a snapped line
/// also takes the battle from FAILING to FAIL.
class FishLineRenderer : public SingletonBehaviour<FishLineRenderer> {
public:
    static void Declare(Binder<FishLineRenderer>& bind);

    /// Hangs a new float from the rod's tip, and takes the fish back from wherever it was shown.
    void ResetLure();

    /// The cast's swing begins.
    void OnCast();
    /// The float leaves the rod.
    void OnFly();
    /// A fish has bitten.
    void StartHookset();
    /// The fish takes the float's place.
    void StartBattle();
    void LineBroken();

    /// Reddens the line over the upper half of the tension's range, 0 to 1.
    void UpdateLineColor(float tension);

    void SetLineWidth(float value);

    /// Whether the line is drawn with the landed fish, in front of the blurred sea.
    void SetOnDisplay(bool on);

    /// The float lies on the water, and no fish has bitten yet.
    bool WaitFish() const { return phase == Phase::WAITING; }

    /// The tension last shown, by which the rod bends.
    float Tension() const { return shownTension; }

    Ref<Fish> fish;
    /// The pivot below the boat about which the fish swims.
    Ref<Node> floatAnchor;
    /// Where the fish is, on the water.
    Ref<Node> fishEndPoint;
    /// The seconds since the current jump began.
    float Falldtime = 0;

private:
    /// Where the float is. In FREE the battle's state shapes the line.
    enum class Phase { FREE, SWINGING, FLYING, WAITING, BITTEN };

    void Awake() override;
    void LateUpdate() override;

    void Fly();
    void Land();
    void Settle();
    void Tighten();
    void FollowBattle();
    void FollowFish();
    void Fall();
    void DrawFall();
    void Draw(std::initializer_list<Vec3> through);
    /// A slack line on the water, whose curve never dips below where it meets the float: there it would pass under
    /// the waves that the float rides, and seem to end in the water beside it.
    void DrawSlack(std::initializer_list<Vec3> through);
    void DestroyLure();
    Vec3 RodTip() const { return endOfRod->Position(); }
    Vec3 LineAnchor() const;

    Color initLineColor = Color::FromHex(0xCCA111);
    /// How far the middle of the resting line is drawn towards the rod.
    float midZGap = 0;
    float brokenHeight = 0;
    float brokenTime = 0;
    float firstJumpYGap = 0;
    AudioClip snapClip;
    Ref<LineRenderer> vectorLine;
    Ref<Node> destination;

    Ref<Node> endOfRod;
    Ref<Node> lure;
    Ref<LureController> lureController;
    Phase phase = Phase::FREE;
    std::array<Vec3, 3> splinePath{};
    float dtime = 0;
    float highest = 0;
    bool landing = false;
    bool bCastingCamera = false;
    float failTime = 0;
    Vec3 failPosition{0};
    float shownTension = 0;
};

} // namespace tw
