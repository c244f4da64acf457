#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace tw {

/// What a routine can `co_await`, besides another routine. Made by the functions below.
struct Wait {
    enum class Kind { FRAME, END_OF_FRAME, GAME_TIME, REAL_TIME, CONDITION };

    Kind kind = Kind::FRAME;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame()
{
    return {};
}

/// Until every step of this frame has run.
inline Wait EndOfFrame()
{
    return {Wait::Kind::END_OF_FRAME};
}

/// Game time, which stands still in a pause. Always at least one frame.
inline Wait Seconds(float seconds)
{
    return {Wait::Kind::GAME_TIME, seconds};
}

inline Wait RealSeconds(float seconds)
{
    return {Wait::Kind::REAL_TIME, seconds};
}

/// Asks now, and then once a frame; a condition that already holds does not wait at all.
inline Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::CONDITION, 0, std::move(condition)};
}

class RoutineRun;

/// A procedure that spans frames. It does nothing until it is started on a component or awaited by another routine.
/// Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause {
        Wait wait;

        bool await_ready() const { return wait.kind == Wait::Kind::CONDITION && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };

    struct Call {
        Frame callee;

        bool await_ready() const { return !callee; }
        bool await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct promise_type {
        RoutineRun* run = nullptr;
        Frame caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
        Pause await_transform(Wait wait) const { return {std::move(wait)}; }
        Call await_transform(const Routine& callee) const { return {callee.frame}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs a coroutine lambda and keeps its captures alive while it does.
    static Routine Of(std::function<Routine()> lambda);

private:
    friend class RoutineRun;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Refers to a started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run(std::move(run)) {}

    bool Running() const;

    /// Ends the routine where it waits; one that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

} // namespace tw
