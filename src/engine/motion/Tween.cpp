/*
 * Hands out handles to changes that run over time. Each factory makes a run and starts it at once:
 * a ValueRun between two values, a ClipRun for a punch or shake, or a SequenceRun that drives
 * other runs as its steps. Settings are therefore applied to a run that is already playing. They
 * and the controls all go through With, which skips an empty handle or a dead run and returns the
 * handle, so that calls can be chained.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/ClipRun.h"

#include <stdexcept>

namespace tw {

namespace {

/// From one value to another.
class ValueRun final : public TweenRun {
public:
    ValueRun(const Object& owner, float duration, Vec4 to, std::function<Vec4()> get, std::function<void(Vec4)> set)
        : TweenRun(owner, duration), to(to), get(std::move(get)), set(std::move(set))
    {}

    // Shows the value at once, even before the run gets going. As `from` is now set, `get` will
    // not be asked.
    void SetStartValue(Vec4 value) override { set(*(from = value)); }

private:
    void Show(float seconds, Motion motion) override
    {
        // The start is read when the run first shows, not when it is made, so a later step of a
        // sequence starts from what the earlier ones have left. It is then kept for every later
        // showing.
        if (!from) from = get();
        // A run of no length goes straight to its goal, or to its start when going back, without a
        // division by zero.
        const float share = duration > 0 ? seconds / duration : float(!motion.backwards);
        set(glm::mix(*from, to, Eased(ease, share)));
    }

    std::optional<Vec4> from;
    Vec4 to;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
};

// Has no value of its own; its duration starts at 0 and grows with its steps.
class SequenceRun final : public TweenRun {
public:
    explicit SequenceRun(const Object& owner) : TweenRun(owner, 0) {}

    static SequenceRun& Of(TweenRun& run)
    {
        auto* sequence = dynamic_cast<SequenceRun*>(&run);
        if (!sequence) throw std::logic_error("only a sequence of tweens has steps");
        return *sequence;
    }

    // Appending A of 1 second, joining B of 2 and appending C of 0.5 starts them at 0, 0 and 2,
    // and the whole lasts 2.5. The step's length is read only here, so changing it afterwards does
    // not move the steps that follow.
    void Add(std::shared_ptr<TweenRun> step, bool afterTheOthers)
    {
        if (!step) return;
        if (std::isinf(step->Length())) throw std::logic_error("a step of a sequence cannot be endless");
        // The step was started when it was made; from now on the sequence alone moves it.
        step->Pause();
        if (afterTheOthers) lastStart = duration;
        duration = std::max(duration, lastStart + float(step->Length()));
        steps.push_back({lastStart, std::move(step)});
    }

private:
    struct Step {
        float start;
        std::shared_ptr<TweenRun> run;
    };

    // Going back, the later steps are undone first, so that the earliest has the last word on a value that they share.
    void Show(float seconds, Motion motion) override
    {
        // Moving a step can run code that changes this very run, and the loop must not go on with
        // outdated times after that.
        const int began = Revision();
        for (size_t i = 0; i < steps.size() && Revision() == began; ++i) {
            // A copy, not a reference: it keeps the step's run alive and stays valid if the list
            // grows while the step is moving.
            const Step step = steps[motion.backwards ? steps.size() - 1 - i : i];
            // The step gets its own time, which is negative before its start: at 1.5 a step that
            // starts at 2 is sent to -0.5.
            step.run->GoTo(seconds - step.start, motion);
        }
    }

    std::vector<Step> steps;
    float lastStart = 0;
};

} // namespace

// Plays forwards straight away, so `started` must not be null.
Tween::Tween(std::shared_ptr<TweenRun> started) : run(std::move(started))
{
    run->Play(false);
}

// The run is held for the length of the change, since an event that this raises may drop the very handle.
template <class Change>
Tween Tween::With(Change change) const
{
    Tween held = *this;
    if (held) change(*held.run);
    return held;
}

Tween Tween::To(Component& node, std::string_view name, Vec4 value, float seconds)
{
    // Throws std::invalid_argument for an unknown name before any run exists. Both functions below
    // hold their own copy of the property.
    const Property property(node.GetNode(), name);
    return Tween(std::make_shared<ValueRun>(node, seconds, value, std::bind_front(&Property::Get, property),
                                            std::bind_front(&Property::Set, property)));
}

Tween Tween::Move(Component& node, Vec3 localPosition, float seconds)
{
    return To(node, "pos", {localPosition, 0}, seconds);
}

Tween Tween::MoveX(Component& node, float x, float seconds)
{
    return To(node, "x", Vec4(x), seconds);
}

Tween Tween::MoveY(Component& node, float y, float seconds)
{
    return To(node, "y", Vec4(y), seconds);
}

Tween Tween::Scale(Component& node, Vec3 scale, float seconds)
{
    return To(node, "scale", {scale, 0}, seconds);
}

Tween Tween::Rotate(Component& node, Vec3 degrees, float seconds)
{
    return To(node, "rotation", {degrees, 0}, seconds);
}

// The node has to be a Widget, or to have a field of this name; otherwise To throws. Tint asks for
// a Graphic and FillTo for an Image in the same way.
Tween Tween::Fade(Component& widget, float alpha, float seconds)
{
    return To(widget, "alpha", Vec4(alpha), seconds);
}

Tween Tween::Tint(Component& widget, Color color, float seconds)
{
    return To(widget, "color", {color.r, color.g, color.b, color.a}, seconds);
}

Tween Tween::FillTo(Component& widget, float amount, float seconds)
{
    return To(widget, "fill", Vec4(amount), seconds);
}

Tween Tween::Punch(Component& node, float strength, float seconds)
{
    return Tween(std::make_shared<ClipRun>(node, Clip{seconds, {Track::Punch(node.GetNode(), strength, seconds)}}));
}

Tween Tween::Shake(Component& node, float distance, float seconds)
{
    return Tween(std::make_shared<ClipRun>(node, Clip{seconds, {Track::Shake(node.GetNode(), distance, seconds)}}));
}

Tween Tween::Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> set)
{
    // The getter returns the given start, so this run never needs to read the value that it
    // changes.
    return Tween(std::make_shared<ValueRun>(
        owner, seconds, Vec4(to), [from] { return Vec4(from); }, [set = std::move(set)](Vec4 value) { set(value.x); }));
}

Tween Tween::Sequence(const Object& owner)
{
    return Tween(std::make_shared<SequenceRun>(owner));
}

// Throws std::logic_error when this tween is no sequence. If this handle is empty or its run is
// dead, nothing happens to the step either, and it goes on playing by itself.
Tween Tween::Append(const Tween& step) const
{
    return With([&](TweenRun& tween) { SequenceRun::Of(tween).Add(step.run, true); });
}

// Starts the step together with the one appended last, or at 0 if there is none.
Tween Tween::Join(const Tween& step) const
{
    return With([&](TweenRun& tween) { SequenceRun::Of(tween).Add(step.run, false); });
}

Tween Tween::AppendInterval(float seconds) const
{
    // The pause is a sequence without steps, whose delay is all the time that it takes.
    return With([&](TweenRun& tween) { Append(Sequence(tween).SetDelay(seconds)); });
}

Tween Tween::AppendCallback(Action action) const
{
    // A sequence without steps again: it takes no time, and its completion calls the action once
    // all the steps so far have had their time.
    return With([&](TweenRun& tween) { Append(Sequence(tween).OnComplete(std::move(action))); });
}

Tween Tween::FromValue(Vec4 value) const
{
    return With([&](TweenRun& tween) { tween.SetStartValue(value); });
}

Tween Tween::SetEase(Ease ease) const
{
    return With([&](TweenRun& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const
{
    // A negative delay counts as none.
    return With([&](TweenRun& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, Loop how) const
{
    return With([&](TweenRun& tween) {
        tween.loops = count;
        tween.loop = how;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const
{
    return With([&](TweenRun& tween) { tween.unscaled = unscaled; });
}

Tween Tween::OnStart(Action action) const
{
    return With([&](TweenRun& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnComplete(Action action) const
{
    return With([&](TweenRun& tween) { tween.onComplete = std::move(action); });
}

Tween Tween::OnRewind(Action action) const
{
    return With([&](TweenRun& tween) { tween.onRewind = std::move(action); });
}

void Tween::Play() const
{
    // Goes on in the direction that the run last had, unlike the two below, which set it.
    With([](TweenRun& tween) { tween.Play(tween.Backwards()); });
}

void Tween::PlayForward() const
{
    With([](TweenRun& tween) { tween.Play(false); });
}

void Tween::PlayBackwards() const
{
    With([](TweenRun& tween) { tween.Play(true); });
}

Tween Tween::Pause() const
{
    return With(std::mem_fn(&TweenRun::Pause));
}

void Tween::Restart() const
{
    With(std::mem_fn(&TweenRun::Restart));
}

void Tween::Rewind() const
{
    With(std::mem_fn(&TweenRun::Rewind));
}

void Tween::Complete() const
{
    With(std::mem_fn(&TweenRun::Complete));
}

void Tween::Kill() const
{
    With(std::mem_fn(&TweenRun::Kill));
}

bool Tween::IsPlaying() const
{
    return run && run->Playing();
}

bool Tween::IsComplete() const
{
    return run && run->Done();
}

// Asks for more than IsPlaying and IsComplete check themselves: the run must exist and also still
// be alive. With depends on this.
Tween::operator bool() const
{
    return run && run->Alive();
}

} // namespace tw
