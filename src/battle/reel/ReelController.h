#pragma once

#include "battle/reel/ReelFace.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Pointer.h"
#include "foundation/Singleton.h"

#include <optional>

namespace tw {

class AudioSource;

/// The one control of a battle: it casts, sets the hook and reels. Its frame step drives the fight. Only the knob takes
/// touches, so a hidden knob cannot be pressed.
class ReelController : public CachedBehaviour, public PressListener, public DragListener {
public:
    static void Declare(Binder<ReelController>& bind);

    using ReelTween = ReelFace::ReelTween;
    enum class ReelMode { NONE, CASTING, HOOKSET, REELING };

    /// The knob's travel to either side, and how far it must go for a strike.
    static constexpr float STRIKE_RANGE = 80;
    static constexpr float STRIKE_REACH = 70;

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    /// Casts, hooks or reels, by the battle's state.
    void OnPress(bool isOn);

    /// Throws the line, or offers energy when there is too little. False if it did not.
    bool StartCasting();
    void StartBattle();

    void ReelControllerEnbale(ReelMode mode);

    /// Hides the button and stops its sound.
    void ReelContollerDisable();

    /// Automatic reeling starts when the player has been idle, and lasts until the next press, even into another fight.
    bool AutoFishing() const { return autoFishing; }
    void SetAutoFishing(bool on);

    /// Whether the player holds the reel in a fight.
    bool OnPressReel() const { return onPressReel; }

    /// The tenths of a second for which the button was held since the cast.
    uint32_t TotalBattlePushTick() const;

    /// +1 with the knob far to the left, -1 far to the right, otherwise 0.
    int CheckStrikeDir() const;

    void PlayReelTween(ReelTween tween) { face->Play(tween); }

    /// Plays it only while the button is held.
    void ChangeReelTween(ReelTween tween);
    void PlayHookGuide() { face->PlayHookGuide(); }

    /// Starts the loop that fits the press and the fever.
    void SetReelClip();

    /// No reel sound starts between these two.
    void StopReelClip();
    void ResumeReelClip();

    /// `bPause` tells a pause's end or start in mid-fever from the fever's own.
    void StartFever(bool bPause);
    void StopFever(bool bPause);

    AudioClip reelReleaseClip;

private:
    void Awake() override;
    void OnDisable() override { DisableReel(); }
    void Update() override;

    void OnPressWaitHook();
    void OnPressBattle();
    void ShowPull();
    void DisableReel();
    void PlayClip(AudioClip clip);

    void Steer();
    void TickDamage();
    void CountPress();
    void ReelAutomatically();
    void ReelByHand();
    void WatchForIdling();
    void PlayAutoFishing();

    /// One frame of tension, fever and distance; false when the tension ended the fight.
    static bool Fight(bool pull);

    Ref<ReelFace> face;
    Ref<AudioSource> audioSource;
    AudioClip reelClip;
    AudioClip feverReelClip;
    AudioClip biteClip;

    bool isPress = false;
    bool autoPress = false;
    bool autoFishing = false;
    bool onPressReel = false;
    bool enableReelClip = true;
    float battlePushTime = 0;
    /// Towards the next damage tick.
    float pullTime = 0;
    /// When the button was last held, on the server's clock.
    int64_t touchTime = 0;
    /// None while the button is not held.
    std::optional<Vec2> nowDragPosition;
    Vec2 pressPosition{0};
};

} // namespace tw
