/*
 * Checks the text helpers: placeholders, web addresses, nicknames and the localization table. Each
 * meets bad input in its own way: a broken pattern is shown unchanged, a refused nickname gives
 * back the offending part, and a faulty text file throws with its name and line.
 */
#include "core/Assets.h"
#include "core/Format.h"
#include "core/Url.h"
#include "core/text/LocalizationCsv.h"
#include "core/text/Nickname.h"

#include <gmock/gmock.h>

namespace tw {
namespace {

using namespace testing;

TEST(Format, FillsPlaceholdersInTheirStyles)
{
    EXPECT_EQ(Format("{1} {{{0}}} {1}", "a", 0.1f), "0.1 {a} 0.1");
    EXPECT_EQ(Format("{0:d2}:{1:D2}:{2:d3}", 5, 123, -7), "05:123:-007");
    // At one decimal, -0.01 rounds to zero and must lose its minus sign.
    EXPECT_EQ(Format("{0:N0} {1:N1} {2:F2} {3:F1}", -123456, 1234.56, 3, -0.01), "-123,456 1,234.6 3.00 0.0");
    EXPECT_EQ(Thousands(UINT64_MAX), "18,446,744,073,709,551,615");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{0}{1}"), "{0}{1}");
}

TEST(Format, GroupsAndDecimalsTakeTheReadersMarksWhileIdsKeepTheirDigits)
{
    SetNumberMarks({.group = ".", .decimal = ",", .minimumGrouping = 2});
    // A minimum grouping of 2 asks for two digits before the first mark, so 3000 stays whole while
    // 12345 is split.
    EXPECT_EQ(Format("{0:N0} {1:N0} {2:N1} {3:F2}", 3000, -12345, 1234567.25, 0.5), "3000 -12.345 1.234.567,2 0,50");
    EXPECT_EQ(Format("{0} {1} {2:D4} fishery{3}_desc", 0.25, 1234567, 12, 100), "0,25 1234567 0012 fishery100_desc");
    // The marks are shared by later calls of Format, so the defaults are put back before the test
    // ends.
    SetNumberMarks({});
    EXPECT_EQ(Format("{0:N0} {1}", 3000, 0.25), "3,000 0.25");
}

TEST(Format, ABadPatternIsShownAsItIs)
{
    for (const char* pattern : {"{", "}", "{}", "{0", "{1}", "{-1}", "{x}", "%s %n", "{99999999999999999999}"})
        EXPECT_EQ(Format(pattern, 7), pattern);
    // Here the index is good and only the style is not, so the plain value appears instead of the
    // pattern.
    for (const char* pattern : {"{0:}", "{0:q}", "{0:d999999999}", "{0:N-1}"}) EXPECT_EQ(Format(pattern, 7), "7");
}

TEST(Url, OnlyWebAddressesPass)
{
    for (const char* url : {"http://a", "HTTPS://a.example/b?c=d", "http://[::1]:80/"}) EXPECT_TRUE(IsWebUrl(url));
    for (const char* url : {"", "http://", "http:///etc", "file:///etc", "-http://a", "http://a b", "http://a\n"})
        EXPECT_FALSE(IsWebUrl(url)) << url;
    for (const char* host : {"127.0.0.1", "game.example", "[::1]"}) EXPECT_TRUE(IsHostName(host));
    for (const char* host : {"", "a/b#", "a@b", "a:80", "[a/]"}) EXPECT_FALSE(IsHostName(host)) << host;
    EXPECT_EQ(PercentEncode("a-1/?&é"), "a-1%2F%3F%26%C3%A9");
}

TEST(Nickname, BadWordsAndControlCharactersAreRefused)
{
    EXPECT_EQ(CheckNick("TheMODERATOR"), "themoderator");
    EXPECT_EQ(CheckNick("МУДАК"), "мудак");
    EXPECT_EQ(CheckNick("ab\t"), "\t");
    EXPECT_EQ(CheckNick("ab\u0085"), "\u0085");
    EXPECT_EQ(CheckNick("ab\xff"), "\xff");
    // An empty result means accepted. The two fish names contain a rude word inside a longer one
    // and must still pass.
    for (const char* nick : {"Peacock Bass", "Crappie", "낚시왕", "Åsa"}) EXPECT_EQ(CheckNick(nick), "");
    EXPECT_EQ(CountCharacters("낚a"), 2u);
}

TEST(LocalizationCsv, QuotesCellsAndFillsGapsWithEnglish)
{
    const TextFile files[] = {{"EN", "en.txt", "# note\r\n\r\nhi = Hi\\nyou\r\n"},
                              {"JA", "ja.txt", "hi = a, \"b\" = c"}};
    // KO has no file and takes the English text, as do the columns after EN. The Japanese cell is
    // split at its first equals sign only, and it is quoted for its comma and quotation marks.
    EXPECT_THAT(BuildLocalizationCsv(files),
                AllOf(StartsWith("KEY,KO,JA,EN,"), HasSubstr(R"(hi,Hi\nyou,"a, ""b"" = c",Hi\nyou,Hi\nyou,)")));
}

TEST(LocalizationCsv, AMistakeIsReportedWithItsLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"EN", "\nno equals"}, {"EN", "\nempty ="}, {"EN", "\nhi = again"}, {"DE", "\nunknown = x"}};
    for (const auto& [language, content] : cases) {
        const TextFile files[] = {{"EN", "a.txt", "hi = Hi"}, {language, "b.txt", content}};
        EXPECT_THAT([&] { BuildLocalizationCsv(files); }, ThrowsMessage<AssetError>(StartsWith("b.txt:2:")));
    }
}

TEST(LocalizationCsv, ThePackagedTextsBuild)
{
    EXPECT_THAT(BuildLocalizationCsv(), HasSubstr("\nfishname1,"));
}

} // namespace
} // namespace tw
