/*
 * Checks how a source keeps time and drives the voices of a device. Tests without Connect look at
 * the source's own bookkeeping; Connect puts in Loudspeakers, which makes no sound but records
 * each voice's settings and release in heard. Wait moves game time frame by frame, while
 * AwaitVoices gives the making of sounds real time alone.
 */
#include "engine/audio/AudioSource.h"

#include "core/Assets.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundCatalog.h"
#include "engine/markup/Template.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformTest.h"

namespace tw {
namespace {

using namespace testing;

class Loudspeakers final : public AudioDevice {
public:
    struct Heard {
        std::shared_ptr<const Pcm> pcm;
        Voice::Settings settings;
        bool finished = false;
        bool released = false;
    };

    State CurrentState() override { return state; }

    std::unique_ptr<Voice> NewVoice(const std::shared_ptr<Pcm>& pcm) override
    {
        return std::make_unique<Recorder>(heard.emplace_back(Heard{pcm}));
    }

    void Adopt(const std::shared_ptr<Pcm>& /*pcm*/) override { ++adopted; }

    State state = State::OPEN;
    // A deque, since recorders and tests hold references to its entries, and adding at the end
    // leaves those valid where a vector might move them.
    std::deque<Heard> heard;
    std::atomic<int> adopted = 0;

private:
    class Recorder final : public Voice {
    public:
        explicit Recorder(Heard& heard) : heard(heard) {}
        ~Recorder() override { heard.released = true; }
        void Apply(const Settings& settings) override { heard.settings = settings; }
        bool IsFinished() const override { return heard.finished; }

    private:
        Heard& heard;
    };
};

class Audio : public PlatformTest {
protected:
    Loudspeakers& Connect()
    {
        Restart({}, [](Services& services) { services.audio = std::make_unique<Loudspeakers>(); });
        return As<Loudspeakers>(Platform::Audio());
    }

    static AudioSource& NewSource(std::string_view attributes = {})
    {
        const Node& original = Template::Parse(fmt::format("<Node><AudioSource {}/></Node>", attributes));
        return *Instantiate(original, Scene::Root()).Get<AudioSource>();
    }

    static void Wait(float seconds)
    {
        // Whole frames are stepped until nothing is left, so the wait may run over by part of a
        // frame.
        for (float left = seconds; left > 0; left -= Time::FRAME) Scene::Step();
    }

    /// No game time passes meanwhile, however slow the machine.
    static bool AwaitVoices(const Loudspeakers& device, size_t count)
    {
        // The count must match exactly; heard does not shrink, so waiting for fewer voices than it
        // already has cannot succeed.
        return PumpUntil([&] { return Scene::Step(0), device.heard.size() == count; });
    }
};

TEST_F(Audio, NamesAreCheckedWithoutADevice)
{
    EXPECT_THAT([] { AudioClip::Named("kazoo"); }, ThrowsMessage<AssetError>(HasSubstr("kazoo")));
    EXPECT_THAT([] { NewSource(R"(clip="kazoo")"); }, ThrowsMessage<AssetError>(HasSubstr("kazoo")));
}

TEST_F(Audio, WithoutADeviceASourceKeepsRealTime)
{
    AudioSource& source = NewSource(R"(clip="reel_wind" loop="true" playOnEnable="true")");
    const AudioClip hook = AudioClip::Named("hook");
    Time::SetScale(0);
    source.PlayOneShot(hook);
    source.Pause();
    // The pause holds the hook as well: after 3 seconds its full length is still to come. The next
    // two waits end 0.1 seconds before and 0.1 seconds after its end, all at a time scale of 0.
    Wait(3);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    Wait(hook.Length() - 0.1f);
    EXPECT_THAT(source.PlayingClips(), ElementsAre(source.Clip(), hook));
    Wait(0.2f);
    EXPECT_THAT(source.PlayingClips(), ElementsAre(source.Clip()));

    source.SetActive(false);
    source.PlayOneShot(hook);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, VoicesFollowTheSourceAndFadeWhenItStops)
{
    Loudspeakers& device = Connect();
    AudioSource& source = NewSource(R"(clip="reel_wind" loop="true" volume="0.5" playOnEnable="true")");
    // Awaiting the loop first fixes the order in heard: entry 0 is the reel and entry 1 the click.
    ASSERT_TRUE(AwaitVoices(device, 1));
    source.PlayOneShot(AudioClip::Named("ui_positive"), 0.5f);
    source.SetPitch(2);
    ASSERT_TRUE(AwaitVoices(device, 2));
    const auto& reel = device.heard[0];
    auto& click = device.heard[1];
    EXPECT_EQ(reel.settings, (Voice::Settings{.volume = 0.5f, .pitch = 2, .loop = true}));
    // The source's 0.5 times the shot's 0.5 gives 0.25. The pitch of 2 reaches the loop but not
    // the shot.
    EXPECT_EQ(click.settings, (Voice::Settings{.volume = 0.25f}));

    click.finished = true;
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Scene::Step();
    EXPECT_TRUE(click.released);
    EXPECT_THAT(reel.settings.volume, AllOf(Gt(0), Lt(0.5f)));
    Wait(0.2f);
    EXPECT_TRUE(reel.released);

    source.SetMute(true);
    source.Play();
    // No pumping is needed here: the loop's samples are already made and shared with the first
    // voice, so Play gets its voice at once.
    ASSERT_EQ(device.heard.size(), 3U);
    EXPECT_EQ(device.heard[2].pcm, reel.pcm);
    EXPECT_EQ(device.heard[2].settings.volume, 0);
}

TEST_F(Audio, ASoundGoesToTheDeviceAsSoonAsItIsMade)
{
    const Loudspeakers& device = Connect();
    AudioClip::Named("ui_positive");
    EXPECT_TRUE(PumpUntil([&] { return device.adopted == 1; }));
}

TEST_F(Audio, AGroupsSoundsAreMadeAheadOnlyWhenTheGroupIsAskedForAndKeptUntilForgotten)
{
    Connect();
    const auto kept = [](std::string_view name) { return SoundBank::IsKept(*SoundCatalog::Packaged().Find(name)); };
    const AudioClip click = AudioClip::Named("ui_positive");
    AudioClip::Named("bite");
    EXPECT_TRUE(kept("ui_positive"));
    // Naming this clip is not enough to keep it, unlike ui_positive; it takes the request for the
    // group.
    EXPECT_FALSE(kept("bite"));
    AudioClip::PrepareGroup("fight");
    EXPECT_TRUE(kept("bite"));
    EXPECT_TRUE(kept("catch_fail"));
    EXPECT_FALSE(kept("cast"));

    click.Forget();
    EXPECT_FALSE(kept("ui_positive"));
    EXPECT_TRUE(kept("bite"));
}

TEST_F(Audio, ALoopWaitsForASlowDeviceButAnEffectIsDropped)
{
    Loudspeakers& device = Connect();
    device.state = AudioDevice::State::OPENING;
    AudioSource& source = NewSource(R"(clip="reel_wind" loop="true" playOnEnable="true")");
    source.PlayOneShot(AudioClip::Named("hook"));
    Wait(0.5f);
    device.state = AudioDevice::State::OPEN;
    ASSERT_TRUE(AwaitVoices(device, 1));
    // The loop outlasts half a second of opening and gets its voice afterwards, while the hook is
    // gone from the playing clips.
    EXPECT_THAT(source.PlayingClips(), ElementsAre(source.Clip()));
}

} // namespace
} // namespace tw
