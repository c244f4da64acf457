#include "server/http/Workers.h"

namespace tw::server {

Workers::~Workers()
{
    {
        const std::scoped_lock lock(mutex);
        ending = true;
    }
    wake.notify_all();
    for (auto& thread : threads) thread.join();
}

void Workers::Enqueue(std::function<void()> task)
{
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
    // A thread that was woken but has not yet taken its task still counts as idle.
    if (idle < tasks.size() && threads.size() < ceiling)
        threads.emplace_back([this] { Work(); });
    else
        wake.notify_one();
}

void Workers::Work()
{
    std::unique_lock lock(mutex);
    for (;;) {
        ++idle;
        wake.wait(lock, [this] { return ending || !tasks.empty(); });
        --idle;
        if (tasks.empty()) return;
        const auto task = std::move(tasks.front());
        tasks.pop_front();
        lock.unlock();
        task();
        lock.lock();
    }
}

} // namespace tw::server
