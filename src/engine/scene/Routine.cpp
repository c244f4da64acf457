/*
 * Runs coroutines that can wait across frames and await one another. A RoutineRun owns the
 * outermost frame and resumes the innermost: Call makes the callee innermost, and Leave hands back
 * to the caller once the callee is done. Pause stores a wait, which ends the loop in Resume until
 * Poll finds that wait over.
 */
#include "core/Faults.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Time.h"

namespace tw {

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine()
{
    if (frame) frame.destroy();
}

Routine Routine::Of(std::function<Routine()> lambda)
{
    co_await lambda();
}

void Routine::Pause::await_suspend(Frame frame)
{
    RoutineRun& run = *frame.promise().run;
    run.wait = std::move(wait);
    run.waitingSince = Time::FrameCount();
    run.waiting = true;
}

bool Routine::Call::await_suspend(Frame caller) const
{
    RoutineRun* const run = caller.promise().run;
    callee.promise().run = run;
    callee.promise().caller = caller;
    run->innermost = callee;
    // Suspending returns control to the loop in Resume, which then resumes the callee.
    return true;
}

void Routine::Call::await_resume() const
{
    if (callee && callee.promise().error) std::rethrow_exception(callee.promise().error);
}

bool RoutineHandle::Running() const
{
    const auto live = run.lock();
    return live && live->Running();
}

void RoutineHandle::Stop() const
{
    if (const auto live = run.lock()) live->Stop();
}

RoutineRun::RoutineRun(Routine routine) : outermost(std::move(routine)), innermost(outermost.frame), ended(!innermost)
{
    if (innermost) innermost.promise().run = this;
}

void RoutineRun::Stop()
{
    ended = true;
    // A frame must not be destroyed while it executes; Resume calls Stop again once control is
    // back.
    if (executing) return;
    wait = {};
    outermost = {};
}

void RoutineRun::Resume()
{
    executing = true;
    waiting = false;
    while (!ended && !waiting) {
        const Routine::Frame frame = innermost;
        frame.resume();
        if (frame.done()) Leave();
    }
    executing = false;
    if (ended) Stop();
}

void RoutineRun::Leave()
{
    const Routine::promise_type& finished = innermost.promise();
    innermost = finished.caller;
    if (innermost) return;
    ended = true;
    // Only the outermost routine's error is reported here; a nested one is rethrown in its caller
    // by Call::await_resume.
    if (finished.error) Guarded([&] { std::rethrow_exception(finished.error); });
}

void RoutineRun::Poll(bool endOfFrame)
{
    if (ended || executing) return;
    try {
        if (WaitIsOver(endOfFrame)) Resume();
    } catch (const std::exception& error) {
        Stop();
        ReportFault(error.what());
    }
}

bool RoutineRun::WaitIsOver(bool endOfFrame)
{
    if (endOfFrame) return wait.kind == Wait::Kind::END_OF_FRAME;
    // The frame in which the wait began does not count, so even Seconds(0) lasts into the next
    // one.
    if (waitingSince == Time::FrameCount()) return false;

    // Sixty sums of a sixtieth fall a hair short of a second.
    constexpr float TOLERANCE = 1e-4f;
    switch (wait.kind) {
    case Wait::Kind::FRAME: return true;
    case Wait::Kind::END_OF_FRAME: return false;
    // The remainder shrinks at each poll: Seconds(0.5) with frames of 0.25 ends in the second
    // frame after the wait began.
    case Wait::Kind::GAME_TIME: return (wait.seconds -= Time::DeltaTime()) <= TOLERANCE;
    case Wait::Kind::REAL_TIME: return (wait.seconds -= Time::UnscaledDeltaTime()) <= TOLERANCE;
    case Wait::Kind::CONDITION: return wait.condition();
    }
    return false;
}

} // namespace tw
