/*
 * Turns the text notation of a recipe into notes on a grid of steps. ReadScore has StepsOf take
 * out the bar lines, then walks the words, one a step, and passes each that sounds to ReadPitches.
 * The harmony goes along as a function, so it is looked up only for words that refer to the chord.
 */
#include "engine/audio/Score.h"

#include "engine/base/Values.h"

namespace tw {

namespace {
constexpr int OCTAVE = 12;

/// From a name such as "F#4" or "Bb2".
float ReadPitch(std::string_view name)
{
    // A letter's index is its distance in semitones from C, and the blanks stand for the black
    // keys. "Bb2" gives 11 - 9 - 1 + 12 * (2 - 4) = -23.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t letter = name.empty() ? SCALE.npos : SCALE.find(name.front());
    if (letter == SCALE.npos || name.size() < 2) RefuseValue(name, "a note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const auto octave = ParseNumber<uint8_t>(name.substr(accidental == 0 ? 1 : 2));
    if (!octave || *octave > 9) RefuseValue(name, "a note");
    return static_cast<float>(static_cast<int>(letter) - static_cast<int>(SCALE.find('A')) + accidental +
                              OCTAVE * (*octave - 4));
}

/// "2" is the chord's second note; each apostrophe after it raises that by an octave, and "f" takes its fifth.
float ReadChordMember(std::string_view word, const Chord& chord)
{
    constexpr int FIFTH = 7;
    // ReadPitches lets only words that start with 1 to 9 come here, so front() exists and the
    // index cannot wrap. With the chord {-9, -5, -2}, "2'f" gives -5 + 12 + 7 = 14.
    const auto index = static_cast<size_t>(word.front() - '1');
    if (index >= chord.size() || word.find_first_not_of("'f", 1) != word.npos) RefuseValue(word, "a note of the chord");
    return chord[index] +
           static_cast<float>(OCTAVE * std::ranges::count(word, '\'') + FIFTH * std::ranges::count(word, 'f'));
}

Chord ReadPitches(std::string_view word, const std::function<const Chord&()>& harmony)
{
    if (word == "x") return {0};
    // Everything but the chord's first note. Both calls must return the same vector, or the
    // iterators would not belong together.
    if (word == "*") return {harmony().begin() + 1, harmony().end()};
    Chord pitches;
    for (const std::string_view part : Split(word, '+')) {
        // The first character decides for each part alone, so "1+C4" may mix a chord member with a
        // fixed pitch.
        const bool isMember = !part.empty() && part.front() >= '1' && part.front() <= '9';
        pitches.push_back(isMember ? ReadChordMember(part, harmony()) : ReadPitch(part));
    }
    return pitches;
}

/// The words without the bar lines, which must part them evenly.
std::vector<std::string_view> StepsOf(std::string_view text)
{
    std::vector<std::string_view> steps;
    size_t barLength = 0;
    for (const std::string_view bar : Split(text, '|')) {
        const auto words = Words(bar);
        // A bar line at either end of the text leaves an empty bar, which does not count.
        if (words.empty()) continue;
        if (barLength == 0) barLength = words.size();
        if (words.size() != barLength) RefuseValue(Trim(bar), fmt::format("a bar of {} steps", barLength));
        steps.insert(steps.end(), words.begin(), words.end());
    }
    return steps;
}
} // namespace

std::vector<Chord> ReadChords(std::string_view text)
{
    std::vector<Chord> chords;
    for (const std::string_view word : Words(text)) {
        Chord& chord = chords.emplace_back();
        for (const std::string_view name : Split(word, '+')) chord.push_back(ReadPitch(name));
    }
    return chords;
}

std::vector<ScoreNote> ReadScore(std::string_view text, int times, const std::function<const Chord&(int)>& chordAt)
{
    const auto words = StepsOf(text);
    std::vector<ScoreNote> notes;
    size_t firstHeld = 0;
    // Steps count on through the repeats, so `chordAt` can give each repeat other chords. An empty
    // text makes no pass, which keeps the modulo from dividing by 0.
    for (int step = 0; step < times * std::ssize(words); ++step) {
        std::string_view word = words[static_cast<size_t>(step) % words.size()];
        if (word == "-") {
            // Lengthens all notes of the last word that was not a dash. After a rest there are
            // none: "C4 - . -" is one note of 2 steps.
            for (size_t i = firstHeld; i < notes.size(); ++i) ++notes[i].steps;
            continue;
        }
        firstHeld = notes.size();
        if (word == ".") continue;
        const bool soft = word.ends_with('?');
        if (soft) word.remove_suffix(1);
        int voice = 0;
        for (const float pitch : ReadPitches(word, [&]() -> const Chord& { return chordAt(step); }))
            notes.push_back({.step = step, .pitch = pitch, .voice = voice++, .soft = soft});
    }
    return notes;
}

} // namespace tw
