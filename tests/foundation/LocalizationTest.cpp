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

constexpr std::string_view table =
    "\xEF\xBB\xBFKEY,EN,KO,JA\r\nhi,Hi {0},안녕,やあ\r\n\r\nshort,Old\nshort,Only\n,a,b\nalone\n";

TEST(CsvReader, ReadsARecordWithAllItsOddities)
{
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
    EXPECT_FALSE(Localization::LoadCSV("KEY\nhi"));
    EXPECT_EQ(Localization::Language(), "JA");
    EXPECT_EQ(Localization::Get("hi"), "やあ");
    EXPECT_EQ(Localization::Get("short"), "Only");
    EXPECT_EQ(Localization::Get(""), "");
}

TEST_F(Texts, ATableCutOffInsideAQuoteLeavesTheOneInUse)
{
    ASSERT_TRUE(Localization::LoadCSV(table));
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
    Relaunch();
    Localization::LoadCSV(table);
    EXPECT_EQ(Localization::Get("hi"), "안녕");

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
    EXPECT_EQ(fonts.size(), 4u);
}

TEST_F(Texts, TheDevicesLanguageIsMappedToTheGames)
{
    const std::array<const char*, 3> cases[] = {
        {"ko", "KOR", "KO"}, {"ko", "BRA", "PB"}, {"nl", "BRA", "EN"}, {"zh-Hant", "TWN", "CT"}, {"", "", "EN"}};
    for (const auto& [language, region, code] : cases) {
        Device().language = language;
        Device().region = region;
        EXPECT_EQ(MUtil::GetLanguageCode(), code);
    }
    EXPECT_EQ(MUtil::GetCountryCode(), "Unknown");

    Device().language = "th";
    EXPECT_EQ(Localization::Language(), "TH");
}

} // namespace
} // namespace tw
