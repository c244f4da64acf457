#pragma once

#include "engine/motion/Tween.h"

namespace tw {

/// The state behind a Tween: a playhead over a delay and some loops, with its events. Subclasses say what one loop
/// shows. Events may restart, stop or drop the tween that raises them.
class TweenRun : public Object, public std::enable_shared_from_this<TweenRun> {
public:
    /// How the playhead got where it is.
    struct Motion {
        bool backwards = false;
        bool silent = false;
    };

    TweenRun(const Object& owner, float duration) : duration(duration), owner(owner.Identity()) {}

    bool Alive() const { return owner.Alive(); }
    bool Playing() const { return playing && Alive(); }
    bool Done() const { return phase == Phase::DONE; }
    bool Backwards() const { return backwards; }

    /// With the delay and every loop.
    double Length() const;

    void Play(bool playBackwards);
    void Pause();
    void Restart();
    void Rewind();
    void Complete();
    void Kill();

    /// Moves the playhead to a time that counts from the beginning of the delay.
    void GoTo(double time, Motion motion);

    virtual void SetStartValue(Vec4) {}

    Ease ease = Ease::OUT_QUAD;
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::RESTART;
    bool unscaled = false;
    Action onStart;
    Action onComplete;
    Action onRewind;

protected:
    /// Shows the moment that many seconds into one loop.
    virtual void Show(float seconds, Motion motion) = 0;

    /// Changes whenever the tween is told to do something else, which ends what it was in the middle of.
    int Revision() const { return revision; }

    float duration;

private:
    enum class Phase { BEFORE, RUNNING, DONE };

    void Tick();
    Phase PhaseAt(double time, bool movingBackwards) const;
    void ShowLoops(double seconds, Motion motion);
    void ShowInLoop(float seconds, Motion motion);

    ObjectId owner;
    double position = 0;
    long currentLoop = 0;
    Phase phase = Phase::BEFORE;
    int revision = 0;
    bool playing = false;
    bool backwards = false;
};

} // namespace tw
