#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tw::server {

/// The threads that serve the connections of every port. A thread is started only when a connection finds none free,
/// so a game that plays alone keeps one or two, and a crowd of slow clients is met with up to the ceiling before the
/// next connection has to wait for one of them to end.
class Workers {
public:
    explicit Workers(size_t ceiling) : ceiling(ceiling) {}
    Workers(const Workers&) = delete;

    /// Finishes every task given, then ends the threads.
    ~Workers();

    void Enqueue(std::function<void()> task);

private:
    void Work();

    const size_t ceiling;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    size_t idle = 0;
    bool ending = false;
};

} // namespace tw::server
