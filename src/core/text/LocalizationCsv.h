#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tw {

/// The game's languages, in the order of the table's columns. English is third because that column is shown until a
/// language has been chosen.
inline constexpr std::array<std::string_view, 14> LANGUAGE_CODES{"KO", "JA", "EN", "CT", "ES", "DE", "PT",
                                                                 "RU", "CN", "FR", "TH", "IT", "VI", "PB"};

inline bool IsLanguageCode(std::string_view code)
{
    return std::ranges::find(LANGUAGE_CODES, code) != LANGUAGE_CODES.end();
}

/// A file of `key = text` lines, in which `\n` stands for a line break and a line starting with `#` is a comment.
struct TextFile {
    std::string_view language;
    std::string path;
    std::string content;
};

/// The localisation table of these files: one row for each English key, with the English text wherever a translation
/// is missing. Throws AssetError for a malformed line, an empty text, a repeated key or a key that English lacks.
std::string BuildLocalizationCsv(std::span<const TextFile> files);

/// The table of assets/text/<language>/*.txt: what the server publishes, and the game's built-in copy.
std::string BuildLocalizationCsv();

} // namespace tw
