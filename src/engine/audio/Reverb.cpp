#include "engine/audio/Reverb.h"

#include "engine/audio/Filter.h"

#include <array>
#include <vector>

// Eight delay lines that feed each other, behind all-pass stages that smear each attack into a wash.
namespace tw {

namespace {
// In samples. They are primes, so that no two echoes keep falling together.
constexpr std::array<size_t, 8> LINE_LENGTHS{743, 941, 1153, 1361, 1601, 1847, 2099, 2381};
constexpr std::array<size_t, 4> DIFFUSER_LENGTHS{101, 157, 263, 401};
constexpr size_t LINES = LINE_LENGTHS.size();

constexpr float DIFFUSION = 0.62f;

/// The share of each sample that gets past the walls' dulling at once.
constexpr float BRIGHTNESS = 0.62f;

/// Bass in a room is mud.
constexpr float LOWEST_HZ = 220;

class Delay {
public:
    void SetLength(size_t length) { samples.resize(length); }
    float Oldest() const { return samples[place]; }

    void Push(float sample)
    {
        samples[place] = sample;
        if (++place == samples.size()) place = 0;
    }

private:
    std::vector<float> samples;
    size_t place = 0;
};

/// Gives every line an equal part of every other, and loses no energy: a Hadamard transform.
void Mingle(std::array<float, LINES>& values)
{
    for (size_t span = 1; span < LINES; span *= 2)
        for (size_t i = 0; i < LINES; ++i)
            if ((i & span) == 0)
                values[i + span] = std::exchange(values[i], values[i] + values[i + span]) - values[i + span];
}
} // namespace

void AddReverb(std::span<float> left, std::span<float> right, float amount, float seconds)
{
    if (amount <= 0 || seconds <= 0) return;
    std::array<Delay, DIFFUSER_LENGTHS.size()> diffusers;
    for (size_t i = 0; i < diffusers.size(); ++i) diffusers[i].SetLength(DIFFUSER_LENGTHS[i]);
    std::array<Delay, LINES> lines;
    std::array<float, LINES> feedback;
    for (size_t i = 0; i < LINES; ++i) {
        lines[i].SetLength(LINE_LENGTHS[i]);
        feedback[i] = Decayed(static_cast<float>(LINE_LENGTHS[i]) / SAMPLE_RATE, seconds) / std::sqrt(float{LINES});
    }

    Filter bassCut(LOWEST_HZ, 0.7f);
    std::array<float, LINES> dulled{};
    for (size_t n = 0; n < left.size(); ++n) {
        // The speck keeps the lines out of the denormal numbers.
        float input = bassCut.Run((left[n] + right[n]) / 4).high + 1e-12f;
        for (Delay& diffuser : diffusers) {
            const float stored = input + DIFFUSION * diffuser.Oldest();
            input = diffuser.Oldest() - DIFFUSION * stored;
            diffuser.Push(stored);
        }
        std::array<float, LINES> echoes;
        for (size_t i = 0; i < LINES; ++i) {
            dulled[i] += BRIGHTNESS * (lines[i].Oldest() - dulled[i]);
            echoes[i] = dulled[i] * feedback[i];
        }
        left[n] += amount * (dulled[0] - dulled[2] + dulled[5] - dulled[7]);
        right[n] += amount * (dulled[1] - dulled[3] + dulled[4] - dulled[6]);
        Mingle(echoes);
        for (size_t i = 0; i < LINES; ++i) lines[i].Push(echoes[i] + input);
    }
}

} // namespace tw
