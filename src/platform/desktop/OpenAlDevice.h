#pragma once

#include "platform/AudioDevice.h"

#include <future>
#include <map>

namespace tw {

/// The machine's sound output. Finding it can take a while, so that happens on a thread, from its first use on.
class OpenAlDevice final : public AudioDevice {
public:
    OpenAlDevice();
    ~OpenAlDevice() override;

    State CurrentState() override;
    std::unique_ptr<Voice> NewVoice(const std::shared_ptr<const Pcm>& pcm) override;
    void SetSuspended(bool suspended) override;

private:
    class Output;
    class Buffer;
    class Source;

    std::shared_ptr<Buffer> BufferOf(const std::shared_ptr<const Pcm>& pcm);

    bool sought = false;
    std::future<std::unique_ptr<Output>> opening;
    std::unique_ptr<Output> output;

    /// Voices of one sound share its buffer, which goes with the last of them.
    std::map<std::weak_ptr<const Pcm>, std::weak_ptr<Buffer>, std::owner_less<>> buffers;
};

} // namespace tw
