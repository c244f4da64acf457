/*
 * Turns a declared tween into a running one. ReadContent reads the child elements into a clip, and
 * CopyState gives a copied component a clip made through the copy map. No run exists until Handle
 * is first called, by a control or by OnEnable when autoPlay is set; from then on the controls act
 * on that one run.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/markup/Binder.h"
#include "engine/motion/ClipRun.h"

namespace tw {

[[maybe_unused]] static const bool declared = Binder<TweenAnimation>::Publish<Behaviour>("Tween");

void TweenAnimation::Declare(Binder<TweenAnimation>& bind)
{
    TW_FIELDS(id, delay, loops, yoyo, autoPlay, unscaled, onCreated, onStart, onComplete, onRewind);
    TW_HANDLERS(Play, PlayForward, PlayBackwards, Pause, Restart, Rewind, Complete);
    // These are read together with the children.
    for (const std::string_view name : Clip::AttributeNames()) bind.Attribute(name, [](auto&, std::string_view) {});
    bind.Content();
}

TweenAnimation::Group::Group(const Component& root, std::string_view id)
{
    for (TweenAnimation* tween : root.GetAllInChildren<TweenAnimation>())
        if (tween->id == id) members.emplace_back(tween);
    if (members.empty()) RefuseValue(id, "the id of a tween in " + root.GetNode().Path());
}

void TweenAnimation::Group::ForEach(void (TweenAnimation::*control)()) const
{
    // A member that is gone by now is skipped, so a group may outlive its tweens.
    for (const Ref<TweenAnimation>& member : members)
        if (member) std::invoke(control, *member);
}

void TweenAnimation::ReadContent(const XmlElement& element, const TemplateScope&)
{
    for (const XmlElement& child : element.children)
        if (child.tag != "Track") child.Fail("a tween holds only <Track>");
    if (loops < 1 && loops != Tween::FOREVER) element.Fail("loops: write a count, or -1 for no end");
    clip = Clip::Read(element, GetNode(), yoyo ? Ease::IN_OUT_SINE : Ease::OUT_QUAD);
    if (clip.duration == 0 && !element.Find("time")) element.Fail("a tween needs a time");
}

void TweenAnimation::CopyState(const Component& original, const CopyMap& map)
{
    clip = static_cast<const TweenAnimation&>(original).clip.CopiedBy(map);
}

void TweenAnimation::Restart()
{
    Handle().Restart();
    run->ShowStart();
}

void TweenAnimation::Rewind()
{
    // Called only so that run exists for the next line.
    Handle();
    run->ShowStart();
    tween.Rewind();
}

void TweenAnimation::OnEnable()
{
    if (autoPlay) Restart();
}

void TweenAnimation::OnDisable()
{
    // Uses the handle directly, since Handle would make a run; a tween that is still empty ignores
    // the call.
    if (autoPlay) tween.Pause();
}

const Tween& TweenAnimation::Handle()
{
    if (run) return tween;
    run = std::make_shared<ClipRun>(*this, clip);
    // Wrapping the run starts it, so Pause comes last and leaves it to the caller to play.
    return tween = Tween(run)
                       .SetDelay(delay)
                       .SetLoops(loops, yoyo ? Tween::Loop::YOYO : Tween::Loop::RESTART)
                       .SetUnscaled(unscaled.value_or(GetNode().IsWidget()))
                       .OnStart([this] { onStart(); })
                       .OnComplete([this] { onComplete(); })
                       .OnRewind([this] { onRewind(); })
                       .Pause();
}

} // namespace tw
