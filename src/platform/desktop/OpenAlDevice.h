#pragma once

#include "platform/AudioDevice.h"

#include <atomic>
#include <future>
#include <map>
#include <mutex>

namespace tw {

/// The machine's sound output. Finding it can take a while, so that happens on a thread, from its first use on.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice();
    ~OpenAlDevice() override;

    State CurrentState() override;
    std::unique_ptr<Voice> NewVoice(const std::shared_ptr<Pcm>& pcm) override;
    void Adopt(const std::shared_ptr<Pcm>& pcm) override;
    void SetSuspended(bool suspended) override;

private:
    class Output;
    class Buffer;
    class Source;

    std::shared_ptr<Buffer> BufferOf(const std::shared_ptr<Pcm>& pcm);

    bool sought = false;
    std::future<std::unique_ptr<Output>> opening;
    std::unique_ptr<Output> output;
    std::atomic<bool> isOpen = false;
    std::mutex buffersMutex;

    /// A sound's buffer holds the only copy of its samples, so it lasts as long as the sound does, and as long as any
    /// voice that plays it.
    std::map<std::weak_ptr<const Pcm>, std::shared_ptr<Buffer>, std::owner_less<>> buffers;
};

} // namespace tw
