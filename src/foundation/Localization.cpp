/*
 * Keeps the table of texts and the language in use. LoadCSV fills `dictionary` with a row of cells
 * for each key, in the order of `languages`, and languageIndex picks the cell that Get returns.
 * Get, Has and SetLanguage call EnsureTable first, so the built-in table is read when it is first
 * needed. UseColumn sets the index, the language, the text layout and the number marks together,
 * which keeps them in step.
 */
#include "foundation/Localization.h"

#include "core/Faults.h"
#include "core/Shutdown.h"
#include "core/Strings.h"
#include "core/text/LocalizationCsv.h"
#include "engine/ui/Text.h"
#include "foundation/CsvReader.h"
#include "foundation/MUtil.h"
#include "foundation/PrefKey.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <set>

namespace tw {

namespace {

constexpr std::string_view fallbackLanguage = "EN";
// Counted without the key column, so this is the third language.
constexpr size_t firstStartColumn = 2;

std::vector<std::string> languages;
StringMap<std::vector<std::string>> dictionary;
std::string language;
size_t languageIndex = 0;
std::set<std::string, std::less<>> reportedKeys;
// State added above must be listed here too, or it outlives a shutdown.
const ResetOnShutdown reset{languages, dictionary, language, languageIndex, reportedKeys};

void EnsureTable()
{
    // A loaded table has at least one language, so an empty list means that none is loaded.
    if (languages.empty()) Localization::LoadCSV(BuildLocalizationCsv());
}

std::optional<size_t> ColumnOf(std::string_view code)
{
    const auto found = std::ranges::find(languages, code);
    if (found == languages.end()) return std::nullopt;
    return found - languages.begin();
}

/// The standard tag of one of the game's codes.
std::string LanguageTag(std::string_view code)
{
    if (code == "CN") return "zh-CN";
    if (code == "CT") return "zh-TW";
    if (code == "PB") return "pt-BR";
    // Portuguese outside Brazil, which writes its numbers otherwise than Brazil does.
    if (code == "PT") return "pt-PT";
    std::string tag(code);
    for (char& letter : tag) letter = char(std::tolower(static_cast<unsigned char>(letter)));
    return tag;
}

std::string Utf8(const icu::UnicodeString& text)
{
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// How the language writes its numbers; English marks where the library knows nothing of it.
NumberMarks NumberMarksOf(const std::string& tag)
{
    constexpr int64_t SMALLEST_GROUPED = 1000;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    const icu::DecimalFormatSymbols symbols(locale, status);
    const icu::UnicodeString thousand =
        icu::number::NumberFormatter::withLocale(locale).formatInt(SMALLEST_GROUPED, status).toString(status);
    // ICU calls do nothing once the status holds a failure, so one test after the last of them
    // covers all.
    if (U_FAILURE(status)) return {};

    NumberMarks marks;
    marks.group = Utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    marks.decimal = Utf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    // English writes 1,000, which is longer than the plain 1000, so one digit before the mark is
    // enough. Spanish leaves 1000 ungrouped, so it takes two digits, and the marks begin at
    // 10.000.
    marks.minimumGrouping = Utf8(thousand).size() == std::to_string(SMALLEST_GROUPED).size() ? 2 : 1;
    return marks;
}

void UseColumn(size_t column)
{
    languageIndex = column;
    language = languages[column];
    TextLayout::SetLanguage(LanguageTag(language));
    SetNumberMarks(NumberMarksOf(LanguageTag(language)));
}

bool SelectLanguage(std::string_view code)
{
    const auto column = ColumnOf(code);
    // Nothing has changed yet at this point, so SetLanguage can go on to try the fallback.
    if (!column) return false;
    UseColumn(*column);
    Prefs::SetString(PrefKey::Language, language);
    // Comes last, since bound labels fetch their texts through Get, which reads the new index.
    Text::RelabelAll();
    return true;
}

} // namespace

void Localization::BindLabels()
{
    Text::SetTranslator([](std::string_view key) { return Get(key); });
}

std::string Localization::Get(std::string_view key)
{
    if (key.empty()) return {};
    EnsureTable();
    const auto row = dictionary.find(key);
    if (row == dictionary.end()) {
        if (reportedKeys.emplace(key).second) ReportFault(Format("no text for the key \"{0}\"", key));
        return std::string(key);
    }
    // LoadCSV gives each row as many cells as there are languages, so the index fits.
    const std::string& text = row->second[languageIndex];
    return text.empty() ? row->second.front() : text;
}

bool Localization::Has(std::string_view key)
{
    EnsureTable();
    return dictionary.contains(key);
}

const std::string& Localization::Language()
{
    if (language.empty()) SetLanguage(PreferredLanguage());
    return language;
}

void Localization::SetLanguage(std::string_view code)
{
    if (!language.empty() && code == language) return;
    // Loading may itself put a language in force, so the selection has to follow it.
    EnsureTable();
    // With neither the wanted language nor English in the table, the rows are dropped and Get
    // hands back the keys.
    if (!SelectLanguage(code) && !SelectLanguage(fallbackLanguage)) dictionary.clear();
}

std::string Localization::PreferredLanguage()
{
    return Prefs::GetString(PrefKey::Language, MUtil::GetLanguageCode());
}

bool Localization::LoadCSV(std::string_view csv)
{
    CsvReader reader(csv);
    auto header = reader.ReadRecord();
    if (header.size() < 2) return false;
    header.erase(header.begin());

    // Read whole before anything is replaced, so that a table cut off inside a quote leaves the current one.
    StringMap<std::vector<std::string>> rows;
    for (auto cells = reader.ReadRecord(); !cells.empty(); cells = reader.ReadRecord()) {
        // A row with a lone cell or no key is passed over; only an empty record ends the loop.
        if (cells.size() < 2 || cells.front().empty()) continue;
        std::string key = std::move(cells.front());
        cells.erase(cells.begin());
        // Pads short rows with empty texts and cuts long ones.
        cells.resize(header.size());
        // When a key occurs twice, the later row wins.
        rows.insert_or_assign(std::move(key), std::move(cells));
    }
    // The loop stops in the same way at the table's end and at an open quote; this tells them
    // apart.
    if (reader.UnclosedQuoteLine() != 0) return false;

    languages = std::move(header);
    // With nothing stored, a header of KO, EN and JA gives JA, and one of KO and EN gives EN, as
    // the index is held to the last column.
    if (language.empty())
        language = Prefs::GetString(PrefKey::Language, languages[std::min(firstStartColumn, languages.size() - 1)]);
    // The new table may lack the current language, so English and then the first column stand in.
    // Unlike SetLanguage, this neither stores the choice nor relabels texts.
    UseColumn(ColumnOf(language).value_or(ColumnOf(fallbackLanguage).value_or(0)));
    dictionary = std::move(rows);
    return true;
}

std::string Localization::TableProblem(std::string_view csv)
{
    CsvReader reader(csv);
    if (std::ranges::count(reader.ReadRecord(), fallbackLanguage) == 0) return "the header has no EN column";
    int rows = 0;
    while (!reader.ReadRecord().empty()) rows++;
    // Comes before the row count, because an open quote also ends the reading early and could
    // leave the count at 0.
    if (const int line = reader.UnclosedQuoteLine()) return Format("line {0}: a quote never closes", line);
    return rows == 0 ? "it has no rows" : "";
}

} // namespace tw
