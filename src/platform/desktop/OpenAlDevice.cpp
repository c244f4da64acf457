/*
 * Plays Pcm through OpenAL. The first CurrentState starts Output::Open in the background, and
 * later calls answer OPENING until its result is there, then OPEN or ABSENT. NewVoice joins a new
 * Source to the Buffer of its Pcm, which voices of the same Pcm share, and Adopt can make that
 * Buffer beforehand. BufferOf takes the samples out of the Pcm, so the Buffer is then what holds
 * the sound.
 */
#include "platform/desktop/OpenAlDevice.h"

#include "core/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

namespace tw {

namespace {
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA, which OpenAL loads if it is there, fills the terminal with complaints.
void QuietenAlsa()
{
    // Never closed, so the handler is still set when OpenAL comes to use the library.
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* const setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}
} // namespace

class OpenAlDevice::Output {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<Output> Open()
    {
        QuietenAlsa();
        auto output = std::make_unique<Output>();
        output->device = alcOpenDevice(nullptr);
        // The room is in the samples already, so no voice needs a send to an effect, which would cost memory.
        const ALCint attributes[] = {ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_TRUE,
                                     ALC_STEREO_SOURCES,
                                     64,
                                     ALC_MAX_AUXILIARY_SENDS,
                                     0,
                                     0};
        if (output->device) output->context = alcCreateContext(output->device, attributes);
        if (output->context && alcMakeContextCurrent(output->context)) return output;
        // Reached when any step failed; the destructor of `output` then closes whatever had been
        // opened.
        Log::Info("there is no sound device; the game runs silently");
        return nullptr;
    }

    ~Output()
    {
        // A context should not be current when it is destroyed, and a device closes only after its
        // contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

class OpenAlDevice::Buffer {
public:
    explicit Buffer(const Pcm& pcm)
    {
        alGenBuffers(1, &id);
        // OpenAL wants bytes: 1000 stereo frames are 2000 samples and so 4000 bytes.
        const auto bytes = static_cast<ALsizei>(pcm.samples.size() * sizeof(int16_t));
        alBufferData(id, AL_FORMAT_STEREO16, pcm.samples.data(), bytes, Pcm::RATE);
    }
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() { alDeleteBuffers(1, &id); }

    ALuint id = 0;
};

class OpenAlDevice::Source final : public Voice {
public:
    Source(ALuint id, std::shared_ptr<Buffer> sound) : id(id), buffer(std::move(sound))
    {
        alSourcei(id, AL_BUFFER, static_cast<ALint>(buffer->id));
        // Sends left and right straight to their own outputs, without placing them in the room
        // around the listener.
        alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // The resamplers are listed from the roughest to the finest, and the usual one dulls and roughens high notes.
        alSourcei(id, AL_SOURCE_RESAMPLER_SOFT, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;
    // The source is deleted before the `buffer` member lets go, as OpenAL refuses to delete a
    // buffer that a source still uses.
    ~Source() override { alDeleteSources(1, &id); }

    void Apply(const Settings& settings) override
    {
        alSourcef(id, AL_GAIN, settings.volume);
        alSourcef(id, AL_PITCH, settings.pitch);
        alSourcei(id, AL_LOOPING, settings.loop);
        const ALint state = PlayState();
        if (settings.paused && state == AL_PLAYING) alSourcePause(id);
        // AL_STOPPED is left out on purpose: a sound that has reached its end would otherwise
        // start over at the next Apply.
        if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(id);
    }

    bool IsFinished() const override { return PlayState() == AL_STOPPED; }

private:
    ALint PlayState() const
    {
        // Should the query fail, the voice counts as finished.
        ALint state = AL_STOPPED;
        alGetSourcei(id, AL_SOURCE_STATE, &state);
        return state;
    }

    ALuint id;
    std::shared_ptr<Buffer> buffer;
};

OpenAlDevice::OpenAlDevice() = default;

OpenAlDevice::~OpenAlDevice() = default;

AudioDevice::State OpenAlDevice::CurrentState()
{
    // The device is sought once, so ABSENT is final.
    if (!std::exchange(sought, true)) opening = std::async(std::launch::async, Output::Open);
    if (opening.valid()) {
        // Waiting zero seconds only asks. After get() the future is no longer valid, and later
        // calls go straight to `output`.
        if (opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return State::OPENING;
        output = opening.get();
        isOpen = output != nullptr;
    }
    return output ? State::OPEN : State::ABSENT;
}

std::unique_ptr<Voice> OpenAlDevice::NewVoice(const std::shared_ptr<Pcm>& pcm)
{
    // Callers get null while the device is still opening too, and below when OpenAL has no source
    // left to give.
    if (CurrentState() != State::OPEN) return nullptr;
    auto buffer = BufferOf(pcm);
    ALuint source = 0;
    alGenSources(1, &source);
    return source ? std::make_unique<Source>(source, std::move(buffer)) : nullptr;
}

void OpenAlDevice::Adopt(const std::shared_ptr<Pcm>& pcm)
{
    // Before the device is open this does nothing, and NewVoice makes the buffer when it is
    // needed.
    if (isOpen) BufferOf(pcm);
}

void OpenAlDevice::SetSuspended(bool suspended)
{
    if (CurrentState() != State::OPEN) return;
    if (suspended)
        alcDevicePauseSOFT(output->device);
    else
        alcDeviceResumeSOFT(output->device);
}

// A piece of music is megabytes, and OpenAL copies what it is given, so the samples are not kept twice.
std::shared_ptr<OpenAlDevice::Buffer> OpenAlDevice::BufferOf(const std::shared_ptr<Pcm>& pcm)
{
    const std::lock_guard lock(buffersMutex);
    // Drops the entries whose Pcm is gone. A voice still playing such a sound keeps the Buffer
    // through its own pointer.
    std::erase_if(buffers, [](const auto& entry) { return entry.first.expired(); });
    auto& known = buffers[pcm];
    // Null means that the Pcm is new here, since the lookup adds an empty entry.
    if (!known) {
        known = std::make_shared<Buffer>(*pcm);
        // Assigning a new vector gives the memory back, which clear() would not. From here on the
        // Pcm has no samples to read.
        pcm->samples = std::vector<int16_t>();
    }
    return known;
}

} // namespace tw
