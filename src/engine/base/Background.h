#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace tw {

namespace Background {
/// Marks when a piece of work was last asked for; the larger, the later.
using Asked = std::shared_ptr<const std::atomic<long>>;

/// Queues work for the few threads that do nothing else. It must own all that it touches. Of the work that waits, what
/// was asked for last goes first, so that the pictures that the screen shows now come before those of one that has
/// closed or that a screen asked for long ago; work without a mark goes in turn after it.
void Run(std::function<void()> work, Asked asked = {});

/// A mark later than every one before.
long Now();

/// Lets only that many more pieces of work start until the next call, as on a machine too busy to spare the threads
/// more; nothing lifts the limit.
void Allow(std::optional<int> count);
} // namespace Background

/// A result that one of the background threads works out, for the game's thread to pick up once it is there. Work
/// whose task is dropped before it starts does not run, as for the icons of a screen that has closed; once it has
/// started it runs on, and its result is thrown away. Asking for the result puts the work ahead of what was asked for
/// before.
template <class T>
class BackgroundTask {
public:
    explicit BackgroundTask(std::function<T()> work) : state(std::make_shared<State>())
    {
        Background::Run(
            [wanted = std::weak_ptr<State>(state), work = std::move(work)] {
                if (wanted.expired()) return;
                std::optional<T> result;
                std::exception_ptr failure;
                try {
                    result.emplace(work());
                } catch (...) {
                    failure = std::current_exception();
                }
                const std::shared_ptr<State> state = wanted.lock();
                if (!state) return;
                const std::scoped_lock lock(state->mutex);
                state->result = std::move(result);
                state->failure = failure;
                state->done = true;
            },
            state->asked);
    }

    /// The result, once it is there, without waiting for it; what the work threw is thrown here.
    std::optional<T> Take()
    {
        const std::scoped_lock lock(state->mutex);
        if (!state->done) {
            state->asked->store(Background::Now());
            return std::nullopt;
        }
        if (state->failure) std::rethrow_exception(state->failure);
        return std::move(state->result);
    }

private:
    struct State {
        std::mutex mutex;
        bool done = false;
        std::optional<T> result;
        std::exception_ptr failure;
        std::shared_ptr<std::atomic<long>> asked = std::make_shared<std::atomic<long>>(Background::Now());
    };

    std::shared_ptr<State> state;
};

} // namespace tw
