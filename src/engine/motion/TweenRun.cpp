/*
 * Moves a playhead over the delay and the loops and turns its place into calls of Show. While
 * playing, Tick runs on Scene::OnAnimate and calls GoTo, as do Restart, Rewind and Complete; GoTo
 * finds the phase, raises the events and shows the picture through ShowLoops and ShowInLoop.
 * Restart, Rewind, Complete and Kill change the revision, which GoTo and ShowLoops compare after
 * outside code has run, to stop if it gave a new command.
 */
#include "engine/motion/TweenRun.h"

#include "engine/scene/Scene.h"

namespace tw {

namespace {
/// Keeps a sum of frame times from falling a hair short of an end that it should reach.
constexpr double TOLERANCE = 1e-5;

/// Takes a copy, because the listener may replace itself.
void Raise(Action listener)
{
    if (listener) Guarded(listener);
}
} // namespace

double TweenRun::Length() const
{
    // A delay of 0.5 and 3 loops of 2 seconds give 6.5. Without a duration even an endless tween
    // ends, right after its delay.
    return loops == Tween::FOREVER && duration > 0 ? INFINITY : delay + double(duration) * std::max(loops, 1);
}

void TweenRun::Play(bool playBackwards)
{
    backwards = playBackwards;
    if (phase == (backwards ? Phase::BEFORE : Phase::DONE)) {
        if (backwards) position = 0;
        return Pause();
    }
    // The connection holds a shared pointer, so a playing tween lives on when its last handle is
    // dropped.
    if (!std::exchange(playing, true)) Scene::OnAnimate().Connect(this, [self = shared_from_this()] { self->Tick(); });
}

void TweenRun::Pause()
{
    if (std::exchange(playing, false)) Scene::OnAnimate().Disconnect(this);
}

void TweenRun::Restart()
{
    ++revision;
    GoTo(0, {.backwards = true, .silent = true});
    Play(false);
}

void TweenRun::Rewind()
{
    ++revision;
    Pause();
    backwards = false;
    GoTo(0, {.backwards = true});
}

void TweenRun::Complete()
{
    if (std::isinf(Length())) return;
    ++revision;
    GoTo(Length(), {});
}

void TweenRun::Kill()
{
    ++revision;
    Pause();
    owner = {};
    onStart = onComplete = onRewind = nullptr;
}

void TweenRun::Tick()
{
    if (!Alive()) return Kill();
    const float step = unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (step > 0) GoTo(position + (backwards ? -step : step), {.backwards = backwards});
}

TweenRun::Phase TweenRun::PhaseAt(double time, bool movingBackwards) const
{
    // With a delay of 0, time 0 counts as RUNNING on the way forward but as BEFORE on the way
    // back.
    if (time < delay + (movingBackwards ? TOLERANCE : -TOLERANCE)) return Phase::BEFORE;
    return time >= Length() - TOLERANCE ? Phase::DONE : Phase::RUNNING;
}

void TweenRun::GoTo(double time, Motion motion)
{
    if (!Alive()) return;
    const Phase before = std::exchange(phase, PhaseAt(time, motion.backwards));
    position = phase == Phase::DONE ? Length() : phase == Phase::BEFORE && motion.backwards ? 0 : time;
    if (phase == before && phase != Phase::RUNNING) return;

    const int began = revision;
    if (before == Phase::BEFORE && !motion.silent) Raise(onStart);
    if (revision != began) return;
    ShowLoops(std::max(position - delay, 0.0), motion);
    if (revision != began || phase == Phase::RUNNING) return;
    Pause();
    if (!motion.silent) Raise(phase == Phase::DONE ? onComplete : onRewind);
}

void TweenRun::ShowLoops(double seconds, Motion motion)
{
    if (duration <= 0) return Show(0, motion);
    // At the end of 3 loops of 2 seconds, 6 / 2 would name loop 3, but the last one is 2.
    const long target = phase == Phase::DONE ? std::max(loops, 1) - 1 : long(seconds / duration);
    if (target != currentLoop) {
        // A sequence must get to the end of the loop that it leaves, or the last of its steps would never finish.
        const int began = revision;
        ShowInLoop(motion.backwards ? 0 : duration, motion);
        if (revision != began) return;
        currentLoop = target;
        // Enters the new loop from its near edge without events, so that the last call below moves
        // on from there.
        ShowInLoop(motion.backwards ? duration : 0, {.backwards = !motion.backwards, .silent = true});
    }
    ShowInLoop(phase == Phase::DONE ? duration : float(seconds - double(target) * duration), motion);
}

void TweenRun::ShowInLoop(float seconds, Motion motion)
{
    // In an odd loop of 2 seconds, 0.5 shows the moment 1.5, and the direction is turned round
    // too.
    const bool returning = loop == Tween::Loop::YOYO && currentLoop % 2 == 1;
    Show(returning ? duration - seconds : seconds, {motion.backwards != returning, motion.silent});
}

} // namespace tw
