/*
 * Checks nicknames character by character. Decode splits UTF-8 into code points with their bytes,
 * and the public functions count, classify or lower the result. Malformed bytes become characters
 * of their own with a negative code, so they count towards the length and can be reported.
 */
#include "core/text/Nickname.h"

#include "core/Assets.h"
#include "core/Strings.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace tw {

namespace {

struct Character {
    UChar32 code; ///< Negative for bytes that are not UTF-8.
    std::string_view bytes;
};

std::vector<Character> Decode(std::string_view text)
{
    std::vector<Character> characters;
    for (size_t next = 0; next < text.size();) {
        const size_t start = next;
        UChar32 code = 0;
        // Moves next past one character or one malformed sequence, so the loop always advances.
        U8_NEXT(text.data(), next, text.size(), code);
        characters.push_back({code, text.substr(start, next - start)});
    }
    return characters;
}

std::string Lowered(const std::vector<Character>& characters)
{
    icu::UnicodeString lowered;
    for (const Character& character : characters)
        if (character.code >= 0) lowered.append(u_tolower(character.code));
    // Malformed bytes were dropped above, so they cannot split a bad word and hide it.
    std::string text;
    return lowered.toUTF8String(text);
}

std::vector<std::string> MakeBadword()
{
    const std::string list = Assets::Read("text/badword.txt");
    std::vector<std::string> words;
    for (const std::string_view piece : Split(list, ','))
        if (!Trim(piece).empty()) words.emplace_back(Trim(piece));
    return words;
}

bool IsBadWord(std::string_view lowered)
{
    // Read once, at the first check. The words are not lowered, so the list must be in lower case
    // to match.
    static const std::vector<std::string> words = MakeBadword();
    return std::ranges::any_of(words,
                               [lowered](const auto& word) { return lowered.find(word) != std::string_view::npos; });
}

} // namespace

size_t CountCharacters(std::string_view text)
{
    return Decode(text).size();
}

// True for an empty text, so the length needs a check of its own.
bool HasOnlyNickLetters(std::string_view text)
{
    return std::ranges::all_of(Decode(text), [](const Character& character) { return u_isalnum(character.code); });
}

std::string CheckNick(std::string_view nick)
{
    const auto characters = Decode(nick);
    if (std::string lowered = Lowered(characters); IsBadWord(lowered)) return lowered;
    for (const auto& [code, bytes] : characters)
        if (code < 0 || u_charType(code) == U_CONTROL_CHAR) return std::string(bytes);
    return {};
}

} // namespace tw
