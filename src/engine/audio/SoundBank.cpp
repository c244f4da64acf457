/*
 * Keeps the futures of synthesised sounds in a list and hands them out, often before the samples
 * exist. A request that finds no entry queues a job with one of two rendering threads, and the
 * oldest entries go once the total length is too great. Locks guard the job queues but not the
 * list, so calls to the bank must not overlap.
 */
#include "engine/audio/SoundBank.h"

#include "core/Shutdown.h"
#include "engine/audio/Synthesizer.h"
#include "platform/Platform.h"

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace tw {

namespace {
/// About 15 MiB.
constexpr float MAX_KEPT_SECONDS = 120;

/// A thread that renders sounds, the latest request first: that is the one that somebody is waiting to hear.
class Renderer {
public:
    // The job refers to the recipe and does not copy it. The lock is held until the future has
    // been taken, or the thread could remove the job first and back() would be another.
    SoundBank::Samples Start(const SoundRecipe& recipe, bool looped)
    {
        const std::lock_guard lock(mutex);
        jobs.emplace_back([&recipe, looped] {
            auto pcm = std::make_shared<Pcm>(Synthesize(recipe, looped));
            // Runs on the rendering thread before the future is ready, so whoever gets the samples
            // gets them after Adopt has returned.
            if (Platform::IsInstalled()) Platform::Audio().Adopt(pcm);
            return pcm;
        });
        hasJobs.notify_one();
        return jobs.back().get_future();
    }

private:
    using Job = std::packaged_task<std::shared_ptr<Pcm>()>;

    void Run(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        // A stop can arrive while jobs are still queued, and the wait then returns true. The
        // second test leaves those jobs undone, so that a shutdown waits for one sound at most.
        while (hasJobs.wait(lock, stop, [this] { return !jobs.empty(); }) && !stop.stop_requested()) {
            Job job = std::move(jobs.back());
            jobs.pop_back();
            // Unlocked while it renders, so that Start never waits for a synthesis. If that
            // throws, the packaged task passes the exception on through the future.
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable_any hasJobs;
    std::vector<Job> jobs;
    // Must stay the last member: the thread uses the others from its start, and its destructor
    // stops and joins it before they go.
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};

class Bank {
public:
    SoundBank::Samples Request(const SoundRecipe& recipe, bool looped)
    {
        // Recipes are told apart by address, not by content, and the looped form of a sound is an
        // entry of its own.
        const auto known = std::ranges::find_if(
            entries, [&](const Entry& entry) { return entry.recipe == &recipe && entry.looped == looped; });
        if (known != entries.end()) {
            entries.splice(entries.begin(), entries, known);
        } else {
            entries.push_front({&recipe, looped, (recipe.IsLong() ? longSounds : shortSounds).Start(recipe, looped)});
            // Counted at the request, before anything is rendered, and without the recipe's tail.
            keptSeconds += recipe.length;
            ForgetOldest();
        }
        return entries.front().samples;
    }

    void Forget(const SoundRecipe& recipe)
    {
        // Removes both the looped and the plain form. A job that is queued or running still
        // finishes, and those who hold its future still get the samples.
        std::erase_if(entries, [&](const Entry& entry) {
            if (entry.recipe != &recipe) return false;
            keptSeconds -= recipe.length;
            return true;
        });
    }

    bool Keeps(const SoundRecipe& recipe) const
    {
        return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.recipe == &recipe; });
    }

private:
    struct Entry {
        const SoundRecipe* recipe;
        bool looped;
        SoundBank::Samples samples;
    };

    void ForgetOldest()
    {
        // The newest entry stays even if it is too long alone, since Request returns it next. With
        // 60, 50 and 30 seconds, the oldest first, the 60 go and 80 remain.
        while (keptSeconds > MAX_KEPT_SECONDS && entries.size() > 1) {
            keptSeconds -= entries.back().recipe->length;
            entries.pop_back();
        }
    }

    /// The last used first.
    std::list<Entry> entries;
    // The sum of the entries' recipe lengths. Whatever adds or removes an entry must change it
    // too, and a recipe's length must not change while it is kept.
    float keptSeconds = 0;

    // Two, so that a click never queues behind a piece of music.
    Renderer shortSounds;
    Renderer longSounds;
};
} // namespace

AudioDevice::State SoundBank::DeviceState()
{
    return Platform::IsInstalled() ? Platform::Audio().CurrentState() : AudioDevice::State::ABSENT;
}

namespace {
Bank& TheBank()
{
    static std::unique_ptr<Bank> bank;
    if (!bank) {
        bank = std::make_unique<Bank>();
        // Joins both rendering threads at the shutdown instead of leaving that to the destruction
        // of statics.
        AtShutdown([] { bank.reset(); });
    }
    return *bank;
}
} // namespace

SoundBank::Samples SoundBank::Request(const SoundRecipe& recipe, bool looped)
{
    return TheBank().Request(recipe, looped);
}

void SoundBank::Forget(const SoundRecipe& recipe)
{
    TheBank().Forget(recipe);
}

bool SoundBank::IsKept(const SoundRecipe& recipe)
{
    return TheBank().Keeps(recipe);
}

void SoundBank::PrepareLong(const SoundRecipe& recipe)
{
    if (recipe.IsLong() && DeviceState() == AudioDevice::State::OPEN) Request(recipe, false);
}

void SoundBank::Prepare(const SoundRecipe& recipe)
{
    // `looped` is part of what an entry is found by, so it must match what the playing will ask
    // for, or the sound is made twice.
    if (!recipe.IsLong() && DeviceState() == AudioDevice::State::OPEN) Request(recipe, recipe.kind == SoundKind::LOOP);
}

} // namespace tw
