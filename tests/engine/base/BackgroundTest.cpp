#include "engine/base/Background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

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

    // Work whose task is dropped, whether it has started or not, keeps nothing else waiting.
    std::promise<void> slow;
    {
        BackgroundTask<int> dropped([opened = slow.get_future().share()] { return opened.wait(), 1; });
    }
    BackgroundTask<int> next([] { return 2; });
    slow.set_value();
    EXPECT_EQ(Await(next), 2);
}

TEST(Background, WorkWhoseTaskIsDroppedBeforeItStartsDoesNotRun)
{
    // Enough waiting work to hold every thread, so that what comes next waits in the queue.
    constexpr int HOLDING = 8;
    std::promise<void> gate;
    const std::shared_future<void> opened = gate.get_future().share();
    std::vector<BackgroundTask<int>> holding;
    for (int i = 0; i < HOLDING; ++i) holding.emplace_back([opened] { return opened.wait(), 0; });
    const auto ran = std::make_shared<std::atomic<bool>>(false);
    {
        BackgroundTask<int> dropped([ran] { return *ran = true, 1; });
    }
    BackgroundTask<int> kept([] { return 2; });
    gate.set_value();
    EXPECT_EQ(Await(kept), 2);
    for (BackgroundTask<int>& task : holding) Await(task);
    EXPECT_FALSE(*ran);
}

// As on a busy machine, where the threads have little time to spare: what the screen asks for now goes before what it
// asked for earlier and has not asked for since.
TEST(Background, WorkAskedForLastGoesFirst)
{
    Background::Allow(0);
    std::mutex mutex;
    std::vector<char> order;
    const auto work = [&](char name) {
        return [&, name] {
            const std::scoped_lock lock(mutex);
            order.push_back(name);
            return name;
        };
    };
    BackgroundTask<char> early(work('a'));
    BackgroundTask<char> asked(work('b'));
    BackgroundTask<char> late(work('c'));
    EXPECT_FALSE(asked.Take());
    // One thread may take one piece of work, and only then the rest.
    Background::Allow(1);
    const auto started = [&] {
        const std::scoped_lock lock(mutex);
        return !order.empty();
    };
    while (!started()) std::this_thread::yield();
    Background::Allow(std::nullopt);
    Await(early);
    Await(asked);
    Await(late);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order.front(), 'b');
}

} // namespace
} // namespace tw
