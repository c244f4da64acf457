/*
 * Checks how a CSV table becomes the game's texts, how the language is chosen and kept, and how
 * numbers are written in it. LoadCSV fills the table, SetLanguage picks a column, and Get reads
 * from it, falling back to the first language and then to the key itself. All of this is reached
 * through static calls, so a test sets up its table or language before it reads.
 */
#include "foundation/Localization.h"

#include "engine/ui/Text.h"
#include "foundation/CsvReader.h"
#include "foundation/MUtil.h"
#include "foundation/PrefKey.h"
#include "support/FakePlatformTest.h"

#include <set>

namespace tw {
namespace {

using namespace testing;
using Texts = FakePlatformTest;

// Holds a byte order mark, both kinds of line end, a blank line, a repeated key, an empty key and
// a key without texts. The escape for the mark ends only because K is no hex digit; a heading that
// began with A to F would be drawn into it.
constexpr std::string_view table =
    "\xEF\xBB\xBFKEY,EN,KO,JA\r\nhi,Hi {0},안녕,やあ\r\n\r\nshort,Old\nshort,Only\n,a,b\nalone\n";

TEST(CsvReader, ReadsARecordWithAllItsOddities)
{
    // A doubled quote stands for one, a written \n becomes a line break, and a CRLF inside quotes
    // gives two breaks. Text before an opening quote is dropped, and a comma at the end adds no
    // cell. A quote that is never closed voids the whole record, its key included.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"\r\n\tk,,Hi,\"a, b\",z\nnext", {"k", "", "Hi", "a, b", "z"}},
        {R"(k,"say ""x""","",two\nlines)", {"k", "say \"x\"", "", "two\nlines"}},
        {"k,\"one\r\ntwo\"\r\n", {"k", "one\n\ntwo"}},
        {"k,dropped\"kept\",a,", {"k", "kept", "a"}},
        {"k,\"\nnext\"", {"k"}},
        {"k,\"never closed", {}},
        {"\n\n", {}},
    };
    for (const auto& [text, cells] : cases) EXPECT_EQ(CsvReader(text).ReadRecord(), cells) << text;
}

TEST_F(Texts, TheThirdColumnIsShownFirstAndGapsFallBackToTheFirst)
{
    ASSERT_TRUE(Localization::LoadCSV(table));
    // A table without a language column is refused, and the one loaded before stays.
    EXPECT_FALSE(Localization::LoadCSV("KEY\nhi"));
    EXPECT_EQ(Localization::Language(), "JA");
    EXPECT_EQ(Localization::Get("hi"), "やあ");
    // The later row replaces Old, and the missing JA text falls back to EN.
    EXPECT_EQ(Localization::Get("short"), "Only");
    // If the row with the empty key had been kept, the fallback would show its a here.
    EXPECT_EQ(Localization::Get(""), "");
}

TEST_F(Texts, ATableCutOffInsideAQuoteLeavesTheOneInUse)
{
    ASSERT_TRUE(Localization::LoadCSV(table));
    // The row for new is complete before the cut, so its absence afterwards shows that a failed
    // load applies nothing at all.
    EXPECT_FALSE(Localization::LoadCSV("KEY,EN,KO\nnew,New,a\nhi,\"Hi,b\n"));
    EXPECT_EQ(Localization::Get("hi"), "やあ");
    EXPECT_FALSE(Localization::Has("new"));
}

TEST_F(Texts, AMissingKeyShowsItselfAndIsReportedOnce)
{
    int faults = 0;
    SetFaultHandler([&](std::string_view) { faults++; });
    Localization::LoadCSV(table);
    for (int i = 0; i < 2; i++) EXPECT_EQ(Localization::Get("alone"), "alone");
    EXPECT_EQ(faults, 1);
}

TEST_F(Texts, TheChosenLanguageIsKeptAndAnUnknownOneBecomesEnglish)
{
    Localization::SetLanguage("KO");
    // The choice has to come back from the stored preferences, as the table is loaded only after
    // the relaunch.
    Relaunch();
    Localization::LoadCSV(table);
    EXPECT_EQ(Localization::Get("hi"), "안녕");

    // The table has no DE column, so EN is used and is also what gets stored.
    Localization::SetLanguage("DE");
    EXPECT_EQ(Localization::Get("hi", 5), "Hi 5");
    EXPECT_EQ(Prefs::GetString(PrefKey::Language), "EN");
}

TEST_F(Texts, ChangingTheLanguageRelabelsWhatIsOpen)
{
    Localization::LoadCSV(table);
    Text& label = Scene::Root().Add<Text>();
    label.SetKey("hi");
    EXPECT_EQ(label.GetText(), "やあ");
    Localization::SetLanguage("KO");
    EXPECT_EQ(label.GetText(), "안녕");
}

TEST_F(Texts, AHanCharacterTakesTheFormOfTheChosenLanguage)
{
    std::set<const Font*> fonts;
    for (const char* code : {"JA", "KO", "CN", "CT"}) {
        Localization::SetLanguage(code);
        fonts.insert(TextLayout("海", {}).Glyphs().front().font);
    }
    // One code point is drawn from four different fonts, so no two of these languages share a
    // form.
    EXPECT_EQ(fonts.size(), 4u);
}

TEST_F(Texts, NumbersAreWrittenAsTheLanguageWritesThem)
{
    // ES and PT leave four digits ungrouped but group seven.
    const std::array<const char*, 4> cases[] = {
        {"EN", "3,000", "1,234,567", "1.5 kg"},
        {"DE", "3.000", "1.234.567", "1,5 kg"},
        {"ES", "3000", "1.234.567", "1,5 kg"},
        {"PT", "3000", "1\u00A0234\u00A0567", "1,5 kg"},
        {"PB", "3.000", "1.234.567", "1,5 kg"},
        {"FR", "3\u202F000", "1\u202F234\u202F567", "1,5 kg"},
        {"RU", "3\u00A0000", "1\u00A0234\u00A0567", "1,5 kg"},
        {"TH", "3,000", "1,234,567", "1.5 kg"},
    };
    for (const auto& [code, thousands, millions, weight] : cases) {
        Localization::SetLanguage(code);
        EXPECT_EQ(Thousands(3000), thousands) << code;
        EXPECT_EQ(Format("{0:N0}", 1234567), millions) << code;
        EXPECT_EQ(Format("{0} kg", 1.5), weight) << code;
        // A plain {0} does not group whole numbers, which keeps keys such as this one intact in
        // each language.
        EXPECT_EQ(Format("fishery{0}_desc", 1000), "fishery1000_desc") << code;
    }
}

TEST_F(Texts, TheDevicesLanguageIsMappedToTheGames)
{
    // Region BRA turns ko into PB but leaves nl at EN, so the region alone does not decide.
    const std::array<const char*, 3> cases[] = {
        {"ko", "KOR", "KO"}, {"ko", "BRA", "PB"}, {"nl", "BRA", "EN"}, {"zh-Hant", "TWN", "CT"}, {"", "", "EN"}};
    for (const auto& [language, region, code] : cases) {
        Device().language = language;
        Device().region = region;
        EXPECT_EQ(MUtil::GetLanguageCode(), code);
    }
    // The last case left the region empty.
    EXPECT_EQ(MUtil::GetCountryCode(), "Unknown");

    Device().language = "th";
    EXPECT_EQ(Localization::Language(), "TH");
}

} // namespace
} // namespace tw
