#pragma once

#include "engine/scene/Routine.h"

namespace tw {

/// A started routine with the routines nested in it, and what it waits for. Internal to the scene.
class RoutineRun {
public:
    explicit RoutineRun(Routine routine);

    bool Running() const { return !ended; }
    void Stop();

    /// Runs until the next wait.
    void Resume();

    /// Resumes if the wait is over. Called twice a frame: after the frame steps, and at the frame's end.
    void Poll(bool endOfFrame);

private:
    friend struct Routine::Pause;
    friend struct Routine::Call;

    bool WaitIsOver(bool endOfFrame);
    void Leave();

    Routine outermost;
    Routine::Frame innermost;
    Wait wait;
    long waitingSince = 0;
    bool waiting = false;
    bool executing = false;
    bool ended = false;
};

} // namespace tw
