/*
 * Reads patches and sounds from XML and checks them on the way. For a sound, SoundReader takes the
 * attributes first, because the tempo and length decide the times and default holds of the notes.
 * It then turns each child into notes, in order, and measures the result last. One set of dice,
 * made from the sound's name, serves all children, so an added roll can change the notes that
 * follow.
 */
#include "engine/audio/SoundReader.h"

#include "engine/audio/Dice.h"
#include "engine/audio/Score.h"
#include "engine/base/Values.h"

namespace tw {

namespace {
// Limits each time as it is written, and also the end of the finished sound.
constexpr float MAX_SECONDS = 90;
constexpr int MAX_COUNT = 5000;

/// A note that has no length of its own is held until it has died away.
constexpr float UNTIL_SILENT = MAX_SECONDS;

/// The share of its reverberation time after which a room is too faint to be missed.
constexpr float AUDIBLE_REVERB = 0.7f;

/// How much a player's touch differs from note to note, and by how many seconds their timing does.
constexpr float TOUCH = 0.1f;
constexpr float LOOSENESS = 0.004f;

template <class T>
void Override(const XmlElement& element, std::string_view name, T& value)
{
    // The present value serves as the fallback, so an absent attribute keeps the default of the
    // struct.
    value = ReadAttribute(element, name, value);
}

float Seconds(const XmlElement& element, std::string_view name, float fallback)
{
    // The range holds for the number as written. Callers that read beats multiply by `beat`
    // afterwards.
    const float seconds = ReadAttribute(element, name, fallback);
    if (seconds < 0 || seconds > MAX_SECONDS) element.Fail(fmt::format("{} must be from 0 to {}", name, MAX_SECONDS));
    return seconds;
}

Contour ReadContour(const XmlElement& element, std::string_view name, Contour fallback = {})
{
    // An absent attribute and an empty one differ: the first gives the fallback, which for the
    // filters is a contour without points, and the second is an error.
    if (!element.Find(name)) return fallback;
    Contour contour{ReadAttribute<std::vector<float>>(element, name)};
    if (!contour) element.Fail(fmt::format("{} needs at least one number", name));
    return contour;
}

SoundLayer ReadLayer(const XmlElement& element)
{
    if (element.tag != "Layer") element.Fail("expected a Layer");
    element.AllowOnly({"wave", "hz", "ratio", "level", "at", "length", "attack", "decay", "release", "lowpass",
                       "highpass", "bandpass", "q", "vibrato", "tremolo", "drift", "fm", "wide"});
    SoundLayer layer;
    Override(element, "wave", layer.wave);
    layer.hz = ReadContour(element, "hz", layer.hz);
    Override(element, "ratio", layer.ratio);
    layer.level = ReadContour(element, "level", layer.level);
    layer.at = Seconds(element, "at", layer.at);
    layer.length = Seconds(element, "length", layer.length);
    layer.attack = Seconds(element, "attack", layer.attack);
    layer.decay = Seconds(element, "decay", layer.decay);
    layer.release = Seconds(element, "release", layer.release);
    layer.lowpass = ReadContour(element, "lowpass");
    layer.highpass = ReadContour(element, "highpass");
    layer.bandpass = ReadContour(element, "bandpass");
    Override(element, "q", layer.q);
    Override(element, "vibrato", layer.vibrato);
    Override(element, "tremolo", layer.tremolo);
    Override(element, "drift", layer.drift);
    Override(element, "fm", layer.fm);
    Override(element, "wide", layer.wide);
    // The smallest of them all decides, including every point of `hz`. `decay` is not among them,
    // since 0 there means that the layer does not decay.
    if (std::min({layer.attack, layer.release, layer.q, layer.ratio, std::ranges::min(layer.hz.points)}) <= 0)
        element.Fail("attack, release, q, ratio and hz must be above 0");
    return layer;
}

// Serves for a single Read, which moves the recipe out at its end. It only refers to the element
// and the patches, so both must outlive it.
class SoundReader {
public:
    SoundReader(const XmlElement& sound, const Patches& patches)
        : sound(sound), patches(patches), dice(sound.Require("name"))
    {}

    SoundRecipe Read()
    {
        sound.AllowOnly({"name", "kind", "length", "gain", "reverb", "tempo", "chords", "group"});
        recipe.name = sound.Require("name");
        Override(sound, "group", recipe.group);
        Override(sound, "kind", recipe.kind);
        Override(sound, "gain", recipe.gain);
        Override(sound, "reverb", recipe.reverb);
        // At the default of 60 a beat is one second, so a sound without a tempo is written in
        // seconds. At 120 a beat is 0.5, and a length of 16 becomes 8 seconds.
        const float tempo = ReadAttribute(sound, "tempo", 60.0f);
        if (tempo <= 0) sound.Fail("tempo must be above 0");
        beat = 60 / tempo;
        recipe.length = Seconds(sound, "length", 0) * beat;
        // An effect must not state a length, because Measure finds it; any other kind must. Until
        // then a length of 0 marks an effect.
        if ((recipe.kind == SoundKind::EFFECT) != (recipe.length == 0))
            sound.Fail("every kind but EFFECT has a length");

        for (const XmlElement& child : sound.children) {
            // Any other child must be a Layer. It becomes a patch of its own, played once from the
            // start and held throughout.
            if (child.tag == "Play")
                ReadSeries(child);
            else if (child.tag == "Notes")
                ReadNotes(child);
            else
                recipe.notes.push_back(
                    {.patch = std::make_shared<const Patch>(1, ReadLayer(child)), .hold = WholeHold()});
        }
        Measure();
        // A member is not moved from by a plain return, so the move has to be spelled out.
        return std::move(recipe);
    }

private:
    // An effect has no length yet, so its notes are held for the longest time allowed. A decay or
    // a length must end their layers, or Measure refuses the sound.
    float WholeHold() const { return recipe.kind == SoundKind::EFFECT ? UNTIL_SILENT : recipe.length; }

    SoundNote BaseNote(const XmlElement& element) const
    {
        const auto patch = patches.find(element.Require("patch"));
        if (patch == patches.end()) element.Fail("no patch has this name");
        return {
            .patch = patch->second, .at = Seconds(element, "at", 0) * beat, .pan = ReadAttribute(element, "pan", 0.0f)};
    }

    void ReadSeries(const XmlElement& element)
    {
        element.AllowOnly(
            {"patch", "at", "hold", "pitch", "level", "pan", "count", "over", "pace", "scatter", "vary", "spread"});
        SoundNote base = BaseNote(element);
        base.hold = element.Find("hold") ? Seconds(element, "hold", 0) * beat : WholeHold();
        const Contour pitch = ReadContour(element, "pitch", {{0}});
        const Contour level = ReadContour(element, "level", {{1}});
        const int count = ReadAttribute(element, "count", 1);
        // By default the series fills what is left of the sound after `at`. For an effect that is
        // 0, so without `over` all its notes start together.
        const float over =
            element.Find("over") ? Seconds(element, "over", 0) * beat : std::max(recipe.length - base.at, 0.0f);
        const float pace = ReadAttribute(element, "pace", 1.0f);
        const float scatter = ReadAttribute(element, "scatter", 0.0f);
        const float vary = ReadAttribute(element, "vary", 0.0f);
        const float spread = ReadAttribute(element, "spread", 0.0f);
        // A `scatter` below 0 could make the base of the power below negative, and a `pace` of 0
        // or less would not put the first note at the start.
        if (count < 1 || count > MAX_COUNT || pace <= 0 || scatter < 0)
            element.Fail("count, pace or scatter is out of range");

        for (int i = 0; i < count; ++i) {
            // Runs from 0 at the first note to 1 at the last, so the contours are used to their
            // ends. The max keeps a single note from dividing by 0.
            const float along = static_cast<float>(i) / static_cast<float>(std::max(count - 1, 1));
            const float slot = static_cast<float>(i) + scatter * std::abs(dice.Roll());
            SoundNote& note = recipe.notes.emplace_back(base);
            // The slot is divided by `count`, not by count - 1, so an unscattered last note starts
            // before `over` has passed. With `over` 4, `count` 4 and no scatter, the notes come at
            // 0, 1, 2 and 3; a `pace` of 2 makes that 0, 0.25, 1 and 2.25, dense at first and then
            // thinning out.
            note.at += over * std::pow(slot / static_cast<float>(count), pace);
            // Quarter tones are variety enough, and notes of the same pitch are made only once.
            note.pitch = pitch.At(along) + std::round(2 * vary * dice.Roll()) / 2;
            // Scatter also makes notes softer by chance. With a scatter of 0.5 and a roll of 0.5
            // the factor is 1 - 0.6 * 0.5 * 0.5 = 0.85.
            note.level = level.At(along) * (1 - 0.6f * std::min(scatter, 1.0f) * std::abs(dice.Roll()));
            note.pan += spread * dice.Roll();
        }
    }

    void ReadNotes(const XmlElement& element)
    {
        element.AllowOnly({"patch", "at", "pitch", "level", "pan", "step", "swing", "strum", "times", "spread"});
        const SoundNote base = BaseNote(element);
        const float step = Seconds(element, "step", 0.5f) * beat;
        const float swing = ReadAttribute(element, "swing", 0.0f);
        // In seconds whatever the tempo, unlike `step`, which is in beats.
        const float strum = Seconds(element, "strum", 0);
        const float pitch = ReadAttribute(element, "pitch", 0.0f);
        const float level = ReadAttribute(element, "level", 1.0f);
        const float spread = ReadAttribute(element, "spread", 0.0f);
        // Swing delays every second step and leaves the others in place. With a step of 0.25 and a
        // swing of 0.2, step 3 comes at 0.25 * 3.2 = 0.8 instead of 0.75.
        const auto timeOf = [&](int index) {
            return step * (static_cast<float>(index) + (index % 2 == 1 ? swing : 0));
        };

        for (const ScoreNote& written : ReadScoreOf(element, base.at, step)) {
            SoundNote& note = recipe.notes.emplace_back(base);
            // The strum delays each note of a chord by its place in it. The looseness is made
            // positive, so it only ever delays a note and none starts before the sound does.
            note.at +=
                timeOf(written.step) + strum * static_cast<float>(written.voice) + LOOSENESS * std::abs(dice.Roll());
            note.hold = step * static_cast<float>(written.steps);
            note.pitch = written.pitch + pitch;
            note.level = level * (written.soft ? 0.5f : 1) * (1 + TOUCH * dice.Roll());
            note.pan += spread * dice.Roll();
        }
    }

    std::vector<ScoreNote> ReadScoreOf(const XmlElement& element, float start, float step) const
    {
        const int times = ReadAttribute(element, "times", 1);
        if (times < 1 || times > MAX_COUNT) element.Fail("times is out of range");
        try {
            const auto chords = ReadChords(sound.Find("chords").value_or(""));
            return ReadScore(element.text, times, [&](int index) -> const Chord& {
                // Reached only for words that use the harmony, so a score of plain note names
                // needs no chords. It also guards the division by the length, which is 0 for an
                // effect.
                if (chords.empty() || recipe.length == 0) element.Fail("the sound has no chords or no length");
                // Chords share the length evenly, and the middle of the step is looked up, so that
                // rounding at a border cannot pick the chord before. With 4 chords in 8 seconds,
                // step 4 of 0.5 seconds gives 2.25 / 8 * 4 = 1.125, the second chord. Past the
                // length they start again.
                const float time = start + step * (static_cast<float>(index) + 0.5f);
                return chords[static_cast<size_t>(time / recipe.length * static_cast<float>(chords.size())) %
                              chords.size()];
            });
        } catch (const std::invalid_argument& error) {
            // The score knows nothing of files, so its reason is passed on through the element,
            // which adds the place.
            element.Fail(error.what());
        }
    }

    void Measure()
    {
        float end = 0;
        for (const SoundNote& note : recipe.notes)
            for (const SoundLayer& layer : *note.patch)
                end = std::max(end, note.at + layer.at + layer.Duration(note.hold));
        // Tested before the reverb is added, which would hide that there are no notes.
        if (end == 0) sound.Fail("the sound is empty");
        end += AUDIBLE_REVERB * std::max(recipe.reverb.y, 0.0f);
        if (end > MAX_SECONDS) sound.Fail("the sound does not end; a layer needs a length or a decay");
        // An effect lasts until its last sound, so its tail is 0. Other kinds keep the length they
        // state, and the tail is what rings on after it: with a length of 8 and an end of 9.5 it
        // is 1.5.
        if (recipe.kind == SoundKind::EFFECT) recipe.length = end;
        recipe.tail = std::max(end - recipe.length, 0.0f);
    }

    const XmlElement& sound;
    const Patches& patches;
    Dice dice;
    SoundRecipe recipe;
    // Seconds in a beat. Read sets it before the first child is read.
    float beat = 1;
};
} // namespace

std::shared_ptr<const Patch> ReadPatch(const XmlElement& element)
{
    element.AllowOnly({"name"});
    Patch patch;
    for (const XmlElement& child : element.children) patch.push_back(ReadLayer(child));
    return std::make_shared<const Patch>(std::move(patch));
}

SoundRecipe ReadSound(const XmlElement& element, const Patches& patches)
{
    return SoundReader(element, patches).Read();
}

} // namespace tw
