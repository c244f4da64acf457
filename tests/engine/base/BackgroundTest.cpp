#include "engine/base/Background.h"

#include <gtest/gtest.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace tw {
namespace {

template <class T>
T Await(BackgroundTask<T>& task)
{
    while (true) {
        if (std::optional<T> result = task.Take()) return std::move(*result);
        std::this_thread::yield();
    }
}

TEST(Background, ATaskGivesItsResultOnceItIsDoneAndItsFailureOnTheAskingThread)
{
    std::promise<void> gate;
    BackgroundTask<int> task([opened = gate.get_future().share()] {
        opened.wait();
        return 42;
    });
    EXPECT_FALSE(task.Take());
    gate.set_value();
    EXPECT_EQ(Await(task), 42);

    BackgroundTask<int> failing([]() -> int { throw std::runtime_error("broken"); });
    EXPECT_THROW(Await(failing), std::runtime_error);

    // Work whose task is dropped runs on, holding only what it owns, and keeps nothing else waiting.
    std::promise<void> slow;
    {
        BackgroundTask<int> dropped([opened = slow.get_future().share()] { return opened.wait(), 1; });
    }
    BackgroundTask<int> next([] { return 2; });
    slow.set_value();
    EXPECT_EQ(Await(next), 2);
}

} // namespace
} // namespace tw
