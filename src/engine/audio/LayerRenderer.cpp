#include "engine/audio/LayerRenderer.h"

#include "engine/audio/Dice.h"
#include "engine/audio/Filter.h"

#include <array>

namespace tw {

namespace {
/// Envelopes and contours are worked out once for this many samples.
constexpr size_t BLOCK = 32;
constexpr float BLOCK_SECONDS = BLOCK / SAMPLE_RATE;
constexpr float HALF_PI = std::numbers::pi_v<float> / 2;

/// Cycles a sample above which a tone would fold back into the audible range.
constexpr float MAX_STEP = 0.45f;

using Block = std::array<float, BLOCK>;

float Wrapped(float cycles)
{
    const float part = cycles - static_cast<float>(static_cast<int>(cycles));
    return part < 0 ? part + 1 : part;
}

/// Of a phase in cycles. Several times faster than std::sin, and off by less than 16 bits can show.
float Sine(float cycles)
{
    const float x = 1 - 2 * Wrapped(cycles);
    const float square = x * x;
    return x * (1 - square) * (3.141527f + square * (-2.024774f + square * (0.517491f - square * 0.063689f)));
}

/// A saw whose drop is rounded off over two samples, which keeps its overtones from folding back.
float Saw(float phase, float step)
{
    const auto rounding = [step](float distance) {
        return distance < step ? (1 - distance / step) * (1 - distance / step) : 0;
    };
    return 2 * phase - 1 + rounding(phase) - rounding(1 - phase);
}

/// A plucked string: a burst of noise going round a delay line that dulls it a little on every round.
class PluckedString {
public:
    PluckedString(float hz, Dice& dice)
    {
        const float period = std::max(SAMPLE_RATE / hz - DULLING, 2.5f);
        line.resize(static_cast<size_t>(period - 0.3f));
        const float rest = period - static_cast<float>(line.size());
        tuning = (1 - rest) / (1 + rest);

        // The string's bent shape gives every note the same full body, and the noise gives each its own edge.
        float sum = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const float along = static_cast<float>(i) / static_cast<float>(line.size());
            line[i] = 2 * std::min(along / PLUCK_POINT, (1 - along) / (1 - PLUCK_POINT)) + 0.5f * dice.Roll();
            sum += line[i];
        }
        for (float& sample : line) sample -= sum / static_cast<float>(line.size());
    }

    float Next()
    {
        const float output = line[place];
        const float dulled = output + DULLING * (previous - output);
        previous = output;
        tuned = tuning * (dulled - tuned) + std::exchange(previousDulled, dulled);
        line[place] = tuned;
        if (++place == line.size()) place = 0;
        return output;
    }

private:
    static constexpr float DULLING = 0.3f;
    static constexpr float PLUCK_POINT = 0.16f;

    std::vector<float> line;
    size_t place = 0;
    float tuning = 0;
    float previous = 0;
    float previousDulled = 0;
    float tuned = 0;
};

class LayerRenderer {
public:
    LayerRenderer(const SoundLayer& layer, float pitch, float hold, uint32_t seed)
        : layer(layer), transpose(std::exp2(pitch / 12)), gate(layer.Gate(hold)), duration(layer.Duration(hold)),
          dice(seed)
    {
        if (layer.wave == Wave::STRING) string.emplace(layer.hz.At(0) * layer.ratio * transpose, dice);
        if (layer.wide) phase = Wrapped(dice.Roll());
        driftTo = dice.Roll();
    }

    void Render(std::span<float> output, float scale)
    {
        output = output.first(std::min(output.size(), SamplesIn(duration)));
        float gain = 0;
        for (size_t start = 0; start < output.size(); start += BLOCK) {
            const float time = static_cast<float>(start) / SAMPLE_RATE;
            const float along = time / duration;
            const float drift = NextDrift();
            Block block;
            Oscillate(block, time, along);
            Shape(block, along, transpose * std::exp2(drift / 2));

            const float target = GainAt(time + BLOCK_SECONDS) * std::max(1 + drift, 0.0f);
            const float change = (target - gain) / BLOCK;
            for (size_t i = 0; i < std::min(BLOCK, output.size() - start); ++i)
                output[start + i] += block[i] * (gain + change * static_cast<float>(i)) * scale;
            gain = target;
        }
    }

private:
    float GainAt(float time) const
    {
        // Quarter sines, so that a release lying over an equal attack keeps the power of noise level.
        float gain = layer.level.At(time / duration);
        if (time < layer.attack) gain *= std::sin(HALF_PI * time / layer.attack);
        if (time > gate) gain *= std::cos(HALF_PI * std::min((time - gate) / layer.release, 1.0f));
        if (layer.decay > 0 && time > layer.attack) gain *= Decayed(time - layer.attack, layer.decay);
        return gain * (1 - layer.tremolo.y * (0.5f - 0.5f * Sine(layer.tremolo.x * time + 0.25f)));
    }

    /// Wanders smoothly between plus and minus the depth.
    float NextDrift()
    {
        driftPhase += layer.drift.x * BLOCK_SECONDS;
        if (driftPhase >= 1) {
            driftPhase = Wrapped(driftPhase);
            driftFrom = std::exchange(driftTo, dice.Roll());
        }
        return layer.drift.y * (driftFrom + (driftTo - driftFrom) * driftPhase * driftPhase * (3 - 2 * driftPhase));
    }

    void Oscillate(Block& block, float time, float along)
    {
        // A vibrato grows over its first two cycles, as a player's does.
        const float cycles = layer.vibrato.x * time;
        const float bend = layer.vibrato.y * Sine(cycles) * std::min(cycles / 2, 1.0f);
        const float step = layer.hz.At(along) * layer.ratio * transpose * std::exp2(bend / 12) / SAMPLE_RATE;
        const auto fill = [&](auto wave) {
            for (float& sample : block) {
                sample = step < MAX_STEP ? wave() : 0;
                phase = Wrapped(phase + step);
            }
        };
        switch (layer.wave) {
        case Wave::SINE:
            if (layer.fm.y == 0) return fill([&] { return Sine(phase); });
            return fill([&, depth = ModulationAt(time)] {
                modulatorPhase = Wrapped(modulatorPhase + step * layer.fm.x);
                return Sine(phase + depth * Sine(modulatorPhase));
            });
        case Wave::TRIANGLE: return fill([&] { return 4 * std::abs(phase - 0.5f) - 1; });
        case Wave::SAW: return fill([&] { return Saw(phase, step); });
        case Wave::SQUARE: return fill([&] { return Saw(phase, step) - Saw(Wrapped(phase + 0.5f), step); });
        case Wave::STRING: return fill([&] { return string->Next(); });
        case Wave::NOISE: return fill([&] { return dice.Roll(); });
        case Wave::RUMBLE: return fill([&] { return rumble = 0.97f * rumble + 0.25f * dice.Roll(); });
        }
    }

    /// In cycles.
    float ModulationAt(float time) const
    {
        return layer.fm.y / (4 * HALF_PI) * (layer.fm.z > 0 ? Decayed(time, layer.fm.z) : 1);
    }

    void Shape(Block& block, float along, float scale)
    {
        const auto run = [&](const Contour& hz, Filter& filter, float Filter::Bands::* band) {
            if (!hz) return;
            filter.Tune(hz.At(along) * scale, layer.q);
            for (float& sample : block) sample = filter.Run(sample).*band;
        };
        run(layer.lowpass, lowpass, &Filter::Bands::low);
        run(layer.highpass, highpass, &Filter::Bands::high);
        run(layer.bandpass, bandpass, &Filter::Bands::band);
    }

    const SoundLayer& layer;
    float transpose;
    float gate;
    float duration;
    Dice dice;
    std::optional<PluckedString> string;
    Filter lowpass;
    Filter highpass;
    Filter bandpass;
    float phase = 0;
    float modulatorPhase = 0;
    float rumble = 0;
    float driftPhase = 0;
    float driftFrom = 0;
    float driftTo = 0;
};
} // namespace

void RenderLayer(const SoundLayer& layer, float pitch, float hold, uint32_t seed, std::span<float> output, float scale)
{
    LayerRenderer(layer, pitch, hold, seed).Render(output, scale);
}

} // namespace tw
