/*
 * Writes the packaged sounds as WAV files, so that they can be heard outside the game. Each recipe
 * whose name has the wanted prefix is synthesized, timed and saved under its own name, and
 * existing files are overwritten. Any failure ends the export through an exception that `main`
 * prints.
 */
#include "engine/audio/SoundCatalog.h"
#include "engine/audio/Synthesizer.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace tw {
namespace {

void WriteWav(const std::filesystem::path& path, const Pcm& pcm)
{
    std::ofstream file(path, std::ios::binary);
    const auto put = [&file](size_t value, int bytes) {
        // WAV numbers are little-endian, so the lowest byte goes first: 16 in four bytes is 16, 0,
        // 0, 0.
        for (int i = 0; i < bytes; ++i) file.put(static_cast<char>(value >> 8 * i));
    };
    // What the RIFF size counts besides the samples: 4 bytes for "WAVE", 8 + 16 for the format
    // chunk and 8 for the head of the data chunk.
    constexpr size_t HEADER_BYTES = 36;
    constexpr size_t FORMAT_BYTES = 16;
    constexpr size_t UNCOMPRESSED = 1;
    constexpr size_t FRAME_BYTES = Pcm::CHANNELS * sizeof(int16_t);
    const size_t dataBytes = pcm.samples.size() * sizeof(int16_t);

    file << "RIFF";
    put(HEADER_BYTES + dataBytes, 4);
    file << "WAVEfmt ";
    put(FORMAT_BYTES, 4);
    put(UNCOMPRESSED, 2);
    put(Pcm::CHANNELS, 2);
    put(Pcm::RATE, 4);
    put(Pcm::RATE * FRAME_BYTES, 4);
    put(FRAME_BYTES, 2);
    put(8 * sizeof(int16_t), 2);
    file << "data";
    put(dataBytes, 4);
    for (const int16_t sample : pcm.samples) put(static_cast<uint16_t>(sample), 2);
    // A stream that failed to open or to write stays failed, so this one check covers every step
    // above.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

void Export(const std::filesystem::path& folder, std::string_view prefix)
{
    std::filesystem::create_directories(folder);
    for (const auto& [name, recipe] : SoundCatalog::Packaged().All()) {
        if (!name.starts_with(prefix)) continue;
        const auto start = std::chrono::steady_clock::now();
        const Pcm pcm = Synthesize(recipe, recipe.kind != SoundKind::EFFECT);
        // Read before the file is written, so the disk's time is left out.
        const std::chrono::duration<double, std::milli> cost = std::chrono::steady_clock::now() - start;
        WriteWav(folder / (name + ".wav"), pcm);
        fmt::print("{:<16} {:5.2f} s, made in {:5.1f} ms\n", name, recipe.length, cost.count());
    }
}

} // namespace
} // namespace tw

int main(int argc, char** argv)
{
    try {
        // A leading dash is refused, so `--help` prints the usage instead of making a folder of
        // that name.
        if (argc < 2 || argc > 3 || argv[1][0] == '-') throw std::runtime_error("usage: tools/sounds DIR [PREFIX]");
        // Every name starts with the empty prefix, so leaving it out exports them all.
        tw::Export(argv[1], argc == 3 ? argv[2] : "");
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
