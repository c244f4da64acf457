/*
 * Merges the text files of all languages into one CSV table. ReadFile sorts the lines into one map
 * per language, then the English map decides which keys exist and gives the rows, in key order.
 * The maps hold views and pointers into the files, so the files must outlive them.
 */
#include "core/text/LocalizationCsv.h"

#include "core/Assets.h"
#include "core/Strings.h"

#include <fmt/format.h>

#include <map>

namespace tw {

namespace {

struct Entry {
    std::string_view text;
    // Kept with the line so that later errors can point to where the text was written.
    const TextFile* file;
    int line;
};

/// One language's texts by key, pointing into the files.
using Texts = std::map<std::string_view, Entry>;

void ReadFile(const TextFile& file, Texts& texts)
{
    int number = 0;
    for (const std::string_view written : Split(file.content, '\n')) {
        number++;
        const std::string_view line = Trim(written);
        if (line.empty() || line.starts_with('#')) continue;

        const size_t equals = line.find('=');
        const std::string_view key = Trim(line.substr(0, equals));
        // Only the first '=' splits: "a = b = c" gives key "a" and text "b = c". Without one, the
        // text is empty and the line is rejected.
        const std::string_view text = equals == std::string_view::npos ? "" : Trim(line.substr(equals + 1));
        if (key.empty() || text.empty()) throw AssetError(file.path, number, "expected \"key = text\"");

        // An existing entry is left untouched, so the message can name the file that had the key
        // first.
        const auto [entry, isNew] = texts.try_emplace(key, Entry{text, &file, number});
        if (!isNew)
            throw AssetError(file.path, number, fmt::format("\"{}\" is already in {}", key, entry->second.file->path));
    }
}

void AppendCell(std::string& csv, std::string_view text)
{
    if (std::ranges::none_of(text, [](char c) { return c == ',' || c == '"'; })) {
        csv += text;
        return;
    }
    csv += '"';
    // Quotes inside a quoted cell are doubled: a "b", c becomes "a ""b"", c".
    for (const char c : text) csv.append(c == '"' ? 2 : 1, c);
    csv += '"';
}

} // namespace

std::string BuildLocalizationCsv(std::span<const TextFile> files)
{
    std::map<std::string_view, Texts> languages;
    for (const TextFile& file : files) ReadFile(file, languages[file.language]);

    const Texts& english = languages["EN"];
    for (const auto& [language, texts] : languages)
        for (const auto& [key, entry] : texts)
            if (!english.contains(key))
                throw AssetError(entry.file->path, entry.line, fmt::format("\"{}\" has no English text", key));

    std::string csv = fmt::format("KEY,{}\n", fmt::join(LANGUAGE_CODES, ","));
    for (const auto& [key, fallback] : english) {
        AppendCell(csv, key);
        for (const std::string_view language : LANGUAGE_CODES) {
            // A language without files gets an empty map here and falls back to English
            // throughout. Adding to a std::map leaves the reference to the English texts valid.
            const Texts& texts = languages[language];
            const auto found = texts.find(key);
            csv += ',';
            AppendCell(csv, found == texts.end() ? fallback.text : found->second.text);
        }
        csv += '\n';
    }
    return csv;
}

std::string BuildLocalizationCsv()
{
    std::vector<TextFile> files;
    for (const std::string_view language : LANGUAGE_CODES)
        for (const std::string& path : Assets::List(fmt::format("text/{}", language), ".txt"))
            files.push_back({language, path, Assets::Read(path)});
    return BuildLocalizationCsv(files);
}

} // namespace tw
