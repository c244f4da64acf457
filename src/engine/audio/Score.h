#pragma once

#include <functional>
#include <string_view>
#include <vector>

// Music as it is written in a recipe. What cannot be read throws std::invalid_argument with the reason.
namespace tw {

/// Pitches in semitones from A4.
using Chord = std::vector<float>;

struct ScoreNote {
    int step = 0;
    int steps = 1;
    float pitch = 0;

    /// Its place among the notes that start with it.
    int voice = 0;
    bool soft = false;
};

/// Chords apart by blanks, each written as "C3+E4+G4".
std::vector<Chord> ReadChords(std::string_view text);

/// One word a step, and the whole text that many times over. `chordAt` gives the harmony at a step.
std::vector<ScoreNote> ReadScore(std::string_view text, int times,
                                 const std::function<const Chord&(int step)>& chordAt);

} // namespace tw
