/*
 * Cuts text into views without copying characters, so the results are valid only as long as the
 * caller's text; Words relies on Trim to skip the white space before each word.
 */
#include "core/Strings.h"

#include <algorithm>

namespace tw {

namespace {
constexpr std::string_view WHITE_SPACE = " \t\r\n";
}

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // What follows the last separator is a piece even when empty: "a,,b" split at commas gives
    // "a", "" and "b", and an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // The last word has no white space after it; npos is the largest size_t, so the minimum
        // becomes the text's size.
        const size_t end = std::min(text.find_first_of(WHITE_SPACE), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

} // namespace tw
