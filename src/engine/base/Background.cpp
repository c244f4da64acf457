#include "engine/base/Background.h"

#include <condition_variable>
#include <deque>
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
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    void Run(std::function<void()> work)
    {
        {
            const std::scoped_lock lock(mutex);
            queue.push_back(std::move(work));
            if (threads.size() < THREADS) threads.emplace_back([this] { Serve(); });
        }
        wake.notify_one();
    }

private:
    void Serve()
    {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !queue.empty(); });
                if (stopping) return;
                work = std::move(queue.front());
                queue.pop_front();
            }
            work();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> threads;
    bool stopping = false;
};
} // namespace

void Run(std::function<void()> work)
{
    static Pool pool;
    pool.Run(std::move(work));
}

} // namespace tw::Background
