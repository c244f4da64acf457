#include "engine/audio/Synthesizer.h"

#include "engine/audio/Filter.h"
#include "engine/audio/LayerRenderer.h"
#include "engine/audio/Reverb.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tw {

namespace {
using Channel = std::vector<float>;
using Stereo = std::array<Channel, Pcm::CHANNELS>;

/// 1.5 dB under full scale, which leaves room for the peaks that resampling finds between the samples.
constexpr float CEILING = 0.84f;
constexpr float LOWEST_HZ = 28;
constexpr float END_FADE_SECONDS = 0.01f;

/// The ear judges a short sound by its loudest stretch of about this length.
constexpr float EAR_SECONDS = 0.2f;

/// Semitones by which each side of a wide layer is out of tune.
constexpr float WIDE_DETUNE = 0.06f;

/// In decibels of full scale. Music and the reel are played at a volume of 0.6, the others at 1.
float LoudnessOf(SoundKind kind)
{
    switch (kind) {
    case SoundKind::EFFECT: return -20;
    case SoundKind::LOOP: return -25;
    case SoundKind::MUSIC: return -22;
    case SoundKind::AMBIENCE: return -31;
    }
    return 0;
}

/// Adds one side of the note, in the middle and times `scale`, to `output`, which starts where the note does. Both
/// sides share the layers that are not wide, and each layer takes the same seed on either side, so the sides are made
/// one at a time from the same seeds.
void AddSide(const SoundNote& note, uint32_t seed, size_t side, float scale, std::span<float> output)
{
    const auto render = [&](const SoundLayer& layer, float detune, uint32_t layerSeed) {
        const size_t start = SamplesIn(layer.at);
        if (start < output.size())
            RenderLayer(layer, note.pitch + detune, note.hold, layerSeed, output.subspan(start), scale);
    };
    for (const SoundLayer& layer : *note.patch)
        if (!layer.wide) render(layer, 0, ++seed);
    for (const SoundLayer& layer : *note.patch) {
        if (!layer.wide) continue;
        seed += 2;
        render(layer, side == 0 ? -WIDE_DETUNE : WIDE_DETUNE, side == 0 ? seed - 1 : seed);
    }
}

/// One side of the note at full level, up to `most` samples: what rings on past the end of the mix is never heard.
Channel RenderSide(const SoundNote& note, uint32_t seed, size_t side, size_t most)
{
    float seconds = 0;
    for (const SoundLayer& layer : *note.patch) seconds = std::max(seconds, layer.at + layer.Duration(note.hold));
    Channel sound(std::min(SamplesIn(seconds), most));
    AddSide(note, seed, side, 1, sound);
    return sound;
}

float GainOf(const SoundNote& note, size_t side)
{
    const float pan = std::clamp(note.pan, -1.0f, 1.0f);
    return note.level * std::sqrt(side == 0 ? 1 - pan : 1 + pan);
}

size_t StartOf(const SoundNote& note, const Stereo& mix)
{
    return std::min(SamplesIn(note.at), mix[0].size());
}

void Place(const Channel& sound, const SoundNote& note, size_t side, Stereo& mix)
{
    const float gain = GainOf(note, side);
    const size_t start = StartOf(note, mix);
    const size_t count = std::min(sound.size(), mix[0].size() - start);
    const float* from = sound.data();
    float* to = mix[side].data() + start;
    for (size_t i = 0; i < count; ++i) to[i] += from[i] * gain;
}

/// Notes that differ only in time, level and place share one rendering, which is most of them. A long note, such as a
/// bed that lasts the whole sound, would take as much memory as a side of the mix: one side of it is held at a time,
/// and a lone wide note, whose sides are made apart anyway, goes straight into the mix.
Stereo MixNotes(const SoundRecipe& recipe)
{
    std::map<const Patch*, size_t> patchOrder;
    std::map<std::tuple<size_t, float, float>, std::vector<const SoundNote*>> alike;
    for (const SoundNote& note : recipe.notes) {
        const size_t patch = patchOrder.emplace(note.patch.get(), patchOrder.size()).first->second;
        alike[{patch, note.pitch, note.hold}].push_back(&note);
    }

    Stereo mix;
    for (Channel& channel : mix) channel.resize(SamplesIn(recipe.length + recipe.tail));
    constexpr uint32_t SEEDS_A_NOTE = 64;
    uint32_t seed = 0;
    for (const auto& [key, notes] : alike) {
        const SoundNote& first = *notes.front();
        const bool wide = std::ranges::any_of(*first.patch, &SoundLayer::wide);
        seed += SEEDS_A_NOTE;
        if (wide && notes.size() == 1) {
            for (size_t side = 0; side < Pcm::CHANNELS; ++side)
                AddSide(first, seed, side, GainOf(first, side), std::span(mix[side]).subspan(StartOf(first, mix)));
            continue;
        }
        size_t earliest = mix[0].size();
        for (const SoundNote* note : notes) earliest = std::min(earliest, StartOf(*note, mix));
        const size_t most = mix[0].size() - earliest;
        Channel sound = RenderSide(first, seed, 0, most);
        for (const SoundNote* note : notes) Place(sound, *note, 0, mix);
        if (wide) {
            sound = {};
            sound = RenderSide(first, seed, 1, most);
        }
        for (const SoundNote* note : notes) Place(sound, *note, 1, mix);
    }
    return mix;
}

void CleanUp(Channel& channel)
{
    Filter rumbleCut(LOWEST_HZ, 0.7f);
    for (float& sample : channel) sample = rumbleCut.Run(sample).high;
    const size_t fade = std::min(SamplesIn(END_FADE_SECONDS), channel.size());
    for (size_t i = 0; i < fade; ++i)
        channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void FoldTail(Channel& channel, size_t length)
{
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
}

/// The energy of each stretch of `block` samples, weighted as the ear does: little of the bass, more of the treble.
std::vector<double> HeardEnergies(const Stereo& mix, size_t block)
{
    std::vector<double> energies(mix[0].size() / block + 1);
    for (const Channel& channel : mix) {
        Filter bass(70, 0.5f);
        Filter treble(1700, 0.7f);
        for (size_t start = 0; start < channel.size(); start += block) {
            float energy = 0;
            for (size_t i = start; i < std::min(start + block, channel.size()); ++i) {
                const auto [low, band, high] = treble.Run(bass.Run(channel[i]).high);
                const float heard = low + 1.26f * band + 1.58f * high;
                energy += heard * heard;
            }
            energies[start / block] += energy / Pcm::CHANNELS;
        }
    }
    return energies;
}

/// The root mean square of an effect's loudest stretch, or of the whole of any other kind.
float HeardLevel(const Stereo& mix, const SoundRecipe& recipe)
{
    constexpr size_t BLOCKS_A_STRETCH = 10;
    const size_t block = SamplesIn(EAR_SECONDS) / BLOCKS_A_STRETCH;
    const auto energies = HeardEnergies(mix, block);
    const bool isEffect = recipe.kind == SoundKind::EFFECT;
    const size_t stretch = isEffect ? BLOCKS_A_STRETCH : energies.size();
    double sum = 0;
    double most = 0;
    for (size_t i = 0; i < energies.size(); ++i) {
        sum += energies[i] - (i >= stretch ? energies[i - stretch] : 0);
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(SamplesIn(isEffect ? EAR_SECONDS : recipe.length))));
}

float MasterGain(const Stereo& mix, const SoundRecipe& recipe)
{
    float peak = 0;
    for (const Channel& channel : mix)
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    if (peak == 0) return 0;
    const float wanted = std::pow(10.0f, (LoudnessOf(recipe.kind) + recipe.gain) / 20);
    return std::min(wanted / HeardLevel(mix, recipe), CEILING / peak);
}
} // namespace

Pcm Synthesize(const SoundRecipe& recipe, bool looped)
{
    Stereo mix = MixNotes(recipe);
    AddReverb(mix[0], mix[1], recipe.reverb.x, recipe.reverb.y);
    for (Channel& channel : mix) {
        CleanUp(channel);
        if (looped) FoldTail(channel, std::max<size_t>(SamplesIn(recipe.length), 1));
    }

    // A long sound is megabytes a side, so the right side goes as soon as it is converted, before the result is made.
    const float gain = MasterGain(mix, recipe) * std::numeric_limits<int16_t>::max();
    const auto converted = [gain](float sample) { return static_cast<int16_t>(sample * gain); };
    std::vector<int16_t> right(mix[1].size());
    std::ranges::transform(mix[1], right.begin(), converted);
    mix[1] = Channel();
    Pcm pcm;
    pcm.samples.resize(mix[0].size() * Pcm::CHANNELS);
    for (size_t i = 0; i < mix[0].size(); ++i) {
        pcm.samples[i * Pcm::CHANNELS] = converted(mix[0][i]);
        pcm.samples[i * Pcm::CHANNELS + 1] = right[i];
    }
    return pcm;
}

} // namespace tw
