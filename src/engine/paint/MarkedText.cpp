/*
 * Strips colour tags from a text in one pass and notes, by byte offset in the stripped text, where
 * the colour changes, so that a lookup needs only the latest change.
 */
#include "engine/paint/MarkedText.h"

#include "engine/base/Values.h"

namespace tw {

namespace {
constexpr std::string_view OPENING = "<color=";
constexpr std::string_view CLOSING = "</color>";

/// The colour of the opening tag that the text starts with, if it does.
std::optional<Color> ReadOpeningTag(std::string_view text)
{
    if (!text.starts_with(OPENING) || text.find('>') == text.npos) return std::nullopt;
    try {
        Color color;
        ReadValue(text.substr(OPENING.size(), text.find('>') - OPENING.size()), color);
        return color;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}
} // namespace

MarkedText::MarkedText(std::string_view source, bool readTags)
{
    std::vector<Color> open;
    while (readTags && !source.empty()) {
        if (const auto color = ReadOpeningTag(source)) {
            open.push_back(*color);
        } else if (source.starts_with(CLOSING) && !open.empty()) {
            open.pop_back();
        } else {
            plain += source.front();
            source.remove_prefix(1);
            continue;
        }
        // Tags side by side share an offset, where the last one wins; closing a nested span brings
        // back the outer colour.
        colorFrom[plain.size()] = open.empty() ? std::nullopt : std::optional(open.back());
        // Either tag ends at its first closing bracket, so one cut serves both.
        source.remove_prefix(source.find('>') + 1);
    }
    plain += source;
}

std::optional<Color> MarkedText::ColorAt(size_t byteOffset) const
{
    // With changes at 1 and 2, byte 1 takes the first and byte 0 has none.
    const auto after = colorFrom.upper_bound(byteOffset);
    return after == colorFrom.begin() ? std::nullopt : std::prev(after)->second;
}

} // namespace tw
