#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

#include <memory>

namespace tw {

class TweenRun;

/// A change over time, or a sequence of them. It plays as soon as it is made and ends for good with its owner, which
/// is the node that it changes unless one is given. Keep this handle to play it again, backwards or from its start;
/// dropping the handle lets it finish. An empty or killed tween ignores every call.
///
///     opening = Tween::Sequence(*this).Append(Tween::Fade(*this, 1, 0.15f).From(0)).OnComplete([this] { ... });
class Tween {
public:
    enum class Loop { RESTART, YOYO };
    static constexpr int FOREVER = -1;

    Tween() = default;

    // These go from the value that the node has when they first start, or from the one given to From.
    static Tween Move(Component& node, Vec3 localPosition, float seconds);
    static Tween MoveX(Component& node, float x, float seconds);
    static Tween MoveY(Component& node, float y, float seconds);
    static Tween Scale(Component& node, Vec3 scale, float seconds);
    static Tween Scale(Component& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }
    static Tween Rotate(Component& node, Vec3 degrees, float seconds);
    static Tween Fade(Component& widget, float alpha, float seconds);
    static Tween Tint(Component& widget, Color color, float seconds);
    static Tween FillTo(Component& widget, float amount, float seconds);

    /// Swells by that share of the scale, and swings back to rest.
    static Tween Punch(Component& node, float strength, float seconds);

    /// Trembles by up to that distance, less and less.
    static Tween Shake(Component& node, float distance, float seconds);

    static Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);

    /// Empty until steps are appended.
    static Tween Sequence(const Object& owner);

    /// Adds a step after all the others. From then on only the sequence plays it.
    Tween Append(const Tween& step) const;

    /// Adds a step that starts together with the one last appended.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    /// Gives the start value, which shows at once.
    Tween From(float value) const { return FromValue(Vec4(value)); }
    Tween From(Vec3 value) const { return FromValue(Vec4(value, 0)); }
    Tween From(Color value) const { return FromValue({value.r, value.g, value.b, value.a}); }

    /// OUT_QUAD at first. A sequence has no ease of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// How often it plays in all; a YOYO's way back counts as one.
    Tween SetLoops(int count, Loop how = Loop::RESTART) const;

    /// Runs in real time, and so also while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;

    /// Each time that it leaves its start, after the delay and before anything changes.
    Tween OnStart(Action action) const;

    /// Each time that it reaches its end, also by Complete.
    Tween OnComplete(Action action) const;

    /// Each time that it is back at its start, by playing backwards or by Rewind; not by Restart.
    Tween OnRewind(Action action) const;

    /// Goes on in the direction that it had. Nothing happens when it has already arrived.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    Tween Pause() const;

    /// Plays forward from the start, delay included.
    void Restart() const;

    /// Jump to the start or to the end, and stop there. An endless tween has no end to jump to.
    void Rewind() const;
    void Complete() const;

    /// Stops it where it is, for good and without events.
    void Kill() const;

    bool IsPlaying() const;
    bool IsComplete() const;

    /// False when empty, killed or without its owner.
    explicit operator bool() const;

private:
    friend class TweenAnimation;

    /// Starts playing.
    explicit Tween(std::shared_ptr<TweenRun> run);

    static Tween To(Component& node, std::string_view property, Vec4 value, float seconds);
    Tween FromValue(Vec4 value) const;

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<TweenRun> run;
};

} // namespace tw
