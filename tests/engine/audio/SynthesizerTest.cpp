/*
 * Synthesizes packaged and handwritten recipes and measures the samples instead of comparing them
 * with stored sound. Recipe turns a piece of markup into one recipe; the helpers after it reduce
 * samples to a loudness, a seam ratio or the strength of one frequency. Samples are interleaved by
 * channel, so the helpers that follow a wave step by Pcm::CHANNELS.
 */
#include "engine/audio/Synthesizer.h"

#include "core/Assets.h"
#include "engine/audio/SoundCatalog.h"

#include <gmock/gmock.h>

#include <complex>

namespace tw {
namespace {

using namespace testing;
using Samples = std::span<const int16_t>;

// Counts the samples of all channels together, so an index into the samples divided by this is a
// time in seconds.
constexpr size_t SECOND = Pcm::RATE * Pcm::CHANNELS;

SoundRecipe Recipe(const std::string& sound)
{
    const XmlElement file = XmlElement::Parse(
        R"(<Sounds><Patch name="beep"><Layer/></Patch><Patch name="string"><Layer wave="STRING"/></Patch>)"
        "\n" +
            sound + "</Sounds>",
        "test.xml");
    return SoundCatalog({&file, 1}).All().begin()->second;
}

// Relative to full scale: a steady 16384 gives 10 log10(0.25), about -6 dB. Silence gives minus
// infinity, and the samples must not be empty.
double Decibels(Samples samples)
{
    double energy = 0;
    for (const int16_t sample : samples) energy += double{1} * sample * sample;
    return 10 * std::log10(energy / static_cast<double>(samples.size()) / (32768.0 * 32768.0));
}

double LoudestFifthOfASecond(Samples samples)
{
    double loudest = Decibels(samples);
    for (size_t start = 0; start + SECOND / 5 <= samples.size(); start += SECOND / 20)
        loudest = std::max(loudest, Decibels(samples.subspan(start, SECOND / 5)));
    return loudest;
}

/// How much sharper the wave bends at the seam than anywhere in the 20 ms on either side of it.
double SeamSharpness(Samples samples)
{
    const auto bendAt = [&](long index) {
        // Indices wrap around, so -1 is the last sample and the sound is read as if it ran in a
        // loop.
        const auto at = [&](long i) { return samples[static_cast<size_t>(i + std::ssize(samples)) % samples.size()]; };
        return std::abs(at(index - Pcm::CHANNELS) - 2 * at(index) + at(index + Pcm::CHANNELS));
    };
    int atSeam = 0;
    // Starting at 2 keeps the division defined for silence, which yields 0.
    int around = 2;
    for (long i = -long{SECOND / 50}; i < long{SECOND / 50}; ++i) {
        int& most = i >= -Pcm::CHANNELS && i < Pcm::CHANNELS ? atSeam : around;
        most = std::max(most, bendAt(i));
    }
    return double{1} * atSeam / around;
}

// Correlates the first channel with a turning unit vector of that frequency. The sum is not
// normalized, so strengths compare only within the same samples.
double StrengthAt(Samples samples, double hz)
{
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); i += Pcm::CHANNELS)
        sum += double{1} * samples[i] * std::polar(1.0, 2 * std::numbers::pi * hz * static_cast<double>(i) / SECOND);
    return std::abs(sum);
}

class PackagedSounds : public TestWithParam<SoundKind> {};

TEST_P(PackagedSounds, NeitherClipNorClickAndAreEvenlyLoud)
{
    const std::map<SoundKind, double> usual{
        {SoundKind::EFFECT, -20}, {SoundKind::LOOP, -27}, {SoundKind::MUSIC, -22}, {SoundKind::AMBIENCE, -30}};
    const bool isEffect = GetParam() == SoundKind::EFFECT;
    int count = 0;
    for (const auto& [name, recipe] : SoundCatalog::Packaged().All()) {
        if (recipe.kind != GetParam()) continue;
        SCOPED_TRACE(name);
        ++count;
        const auto samples = Synthesize(recipe, !isEffect).samples;
        EXPECT_NEAR(static_cast<double>(samples.size()) / SECOND, recipe.length, 0.001);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max<int>(-lowest, highest), 29'000);
        EXPECT_LT(SeamSharpness(samples), 1.5);
        const double loudness = isEffect ? LoudestFifthOfASecond(samples) : Decibels(samples);
        // The recipe's own gain is taken out first: a loop with a gain of 3 may measure from -29
        // to -19 dB.
        EXPECT_NEAR(loudness - recipe.gain, usual.at(recipe.kind), 5);
    }
    EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(, PackagedSounds,
                         Values(SoundKind::EFFECT, SoundKind::LOOP, SoundKind::MUSIC, SoundKind::AMBIENCE),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

TEST(Synthesizer, EveryFisheryHasItsAmbienceAndEveryNameIsListed)
{
    const SoundCatalog& catalog = SoundCatalog::Packaged();
    for (int fishery = 100; fishery <= 1300; fishery += 100)
        for (const char* kind : {"ambience", "call"})
            EXPECT_TRUE(catalog.Find(fmt::format("{}_{}", kind, fishery))) << fishery;
    const std::string readme = Assets::Read("sounds/README.md");
    for (const auto& [name, recipe] : catalog.All())
        EXPECT_TRUE(name.ends_with("00") || readme.find('`' + name + '`') != readme.npos) << name;
}

TEST(Synthesizer, ABedKeepsItsLevelWhereItsRoundsMeet)
{
    const auto recipe =
        Recipe(R"(<Sound name="s" kind="AMBIENCE" length="3"><Layer wave="NOISE" attack="1" release="1"/></Sound>)");
    const auto looped = Synthesize(recipe, true).samples;
    // The first second is where one round's release of 1 second meets the next round's attack.
    // Played once, that release adds to the length instead: 3 + 1 = 4 seconds.
    for (size_t start = 0; start < SECOND; start += SECOND / 4)
        EXPECT_NEAR(Decibels(Samples(looped).subspan(start, SECOND / 4)), Decibels(looped), 0.5);
    EXPECT_EQ(Synthesize(recipe, false).samples.size(), 4 * SECOND);
}

TEST(Synthesizer, NotesAreInTune)
{
    const std::pair<const char*, double> notes[] = {{"A2", 110}, {"F#4", 369.994}, {"Bb5", 932.328}};
    for (const char* patch : {"beep", "string"}) {
        for (const auto& [note, hz] : notes) {
            const auto recipe =
                Recipe(fmt::format(R"(<Sound name="s"><Notes patch="{}" step="1">{}</Notes></Sound>)", patch, note));
            const auto samples = Synthesize(recipe, false).samples;
            // The factors lie about 5 cents to either side, for A2 at 109.67 and 110.33 Hz, so a
            // note that far off would fail.
            for (const double fiveCents : {0.997, 1.003})
                EXPECT_GT(StrengthAt(samples, hz), StrengthAt(samples, hz * fiveCents)) << patch << note;
        }
    }
}

TEST(Synthesizer, AScoreFollowsItsChords)
{
    const auto recipe = Recipe(R"(<Sound name="s" kind="MUSIC" tempo="120" length="8" chords="A3+C4+E4 G3+B3+D4">
        <Notes patch="beep" step="1" times="2">1f - . * </Notes></Sound>)");
    const auto note = [](float at, float hold, float pitch) {
        return FieldsAre(_, FloatNear(at, 0.01f), hold, pitch, _, _);
    };
    // At tempo 120 a step lasts 0.5 seconds, and pitches count semitones from A4. The 1 takes the
    // top tone, E4 at -5, and the dash holds it to 1 second; after the rest, the star plays the
    // chord without its lowest tone at 1.5, C4 and E4. The second chord repeats this 2 seconds
    // later.
    EXPECT_THAT(recipe.notes, ElementsAre(note(0, 1, -5), note(1.5f, 0.5f, -9), note(1.5f, 0.5f, -5), note(2, 1, -7),
                                          note(3.5f, 0.5f, -10), note(3.5f, 0.5f, -7)));
}

TEST(Synthesizer, AMalformedRecipeNamesItsLineAndTheReason)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Play patch="tuba"/>)", "no patch"},
        {R"(<Layer/>)", "does not end"},
        {R"(<Layer length="-1"/>)", "length must be"},
        {R"(<Layer length="1" hz="0"/>)", "above 0"},
        {R"(<Layer length="1" colour="red"/>)", "colour"},
        {R"(<Notes patch="beep">C4 H4</Notes>)", "H4"},
        {R"(<Notes patch="beep">C4 + ?</Notes>)", "a note"},
        {R"(<Notes patch="beep">C4 D4 | E4</Notes>)", "a bar of 2"},
        {R"(<Notes patch="beep">1</Notes>)", "no chords"},
        {"", "empty"},
    };
    for (const auto& [content, reason] : cases)
        EXPECT_THAT([&] { Recipe(fmt::format(R"(<Sound name="s">{}</Sound>)", content)); },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("test.xml:2:"), HasSubstr(reason))));
}

} // namespace
} // namespace tw
