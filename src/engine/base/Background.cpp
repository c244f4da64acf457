/*
 * Runs queued work on at most two threads that the whole program shares. Run adds an entry and
 * starts a thread while there are fewer than two; each thread loops in Serve, sleeping until there
 * is work that it may start, then takes the entry with the largest mark. The queue, the allowance
 * and the stop flag are guarded by one mutex, while the marks come from a separate atomic counter.
 */
#include "engine/base/Background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <thread>
#include <vector>

namespace tw::Background {

namespace {
constexpr int THREADS = 2;

/// Started with the first work; at exit it finishes what it is doing, drops what is queued and joins.
class Pool {
public:
    ~Pool()
    {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
            queue.clear();
        }
        // The lock is released by now, because a woken thread must take the mutex to see the flag
        // before it can be joined.
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Run(std::function<void()> work, Asked asked)
    {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back({std::move(work), std::move(asked)});
            if (threads.size() < THREADS) threads.emplace_back([this] { Serve(); });
        }
        wake.notify_one();
    }

    void Allow(std::optional<int> count)
    {
        {
            const std::scoped_lock lock(mutex);
            allowed = count;
        }
        wake.notify_all();
    }

private:
    struct Waiting {
        std::function<void()> work;
        Asked asked;

        // Read afresh at each choice, so asking again moves work that is already queued. Unmarked
        // work gets the lowest value, and among equals the earliest entry wins.
        long Mark() const { return asked ? asked->load() : std::numeric_limits<long>::min(); }
    };

    void Serve()
    {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || (!queue.empty() && allowed != 0); });
                if (stopping) return;
                // The first of those asked for last.
                const auto next = std::ranges::max_element(queue, {}, &Waiting::Mark);
                work = std::move(next->work);
                queue.erase(next);
                // Spent on taking the work, not on finishing it: after Allow(2) two pieces start,
                // then the threads sleep until the next call. An empty allowance is no limit.
                if (allowed) --*allowed;
            }
            // Runs without the lock, so that others can queue meanwhile. The work must catch its
            // own exceptions, as one that leaves a thread ends the program.
            work();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Waiting> queue;
    std::vector<std::thread> threads;
    std::optional<int> allowed;
    bool stopping = false;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

std::atomic<long> marks{0};
} // namespace

void Run(std::function<void()> work, Asked asked)
{
    ThePool().Run(std::move(work), std::move(asked));
}

long Now()
{
    return ++marks;
}

void Allow(std::optional<int> count)
{
    ThePool().Allow(count);
}

} // namespace tw::Background
