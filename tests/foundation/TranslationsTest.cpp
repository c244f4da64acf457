/*
 * Compares each packaged language with English: each key must exist, carry the same placeholders
 * and tags, and be drawable with the fonts at hand. Failures are collected with language and key
 * instead of ending the run, so one pass lists them all.
 */
#include "core/text/LocalizationCsv.h"
#include "engine/paint/TextLayout.h"
#include "support/Languages.h"

#include <gmock/gmock.h>

#include <set>

namespace tw {
namespace {

/// The placeholders and colour tags of a text. One that is never closed runs to the end.
std::multiset<std::string> Marks(const std::string& text)
{
    // A multiset lets a translation reorder its marks but not drop or repeat one.
    std::multiset<std::string> marks;
    for (size_t open = 0; (open = text.find_first_of("{<", open)) != text.npos; ++open) {
        // Without a closing sign, find_first_of returns npos, which min brings down to the text's
        // length; substr then stops at the end.
        const size_t close = std::min(text.find_first_of("}>", open), text.size());
        marks.insert(text.substr(open, close - open + 1));
    }
    return marks;
}

TEST(Translations, EveryLanguageHasEveryTextWithItsMarksAndItsGlyphs)
{
    const auto english = PackagedTexts("EN");
    ASSERT_FALSE(english.empty());
    for (const std::string_view language : LANGUAGE_CODES) {
        const auto texts = PackagedTexts(language);
        for (const auto& [key, original] : english) {
            const auto found = texts.find(key);
            if (found == texts.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                // There is no entry to compare, and found must not be dereferenced.
                continue;
            }
            EXPECT_EQ(Marks(found->second), Marks(original)) << language << " " << key;
            EXPECT_FALSE(TextLayout(found->second, {}).HasMissingGlyphs()) << language << " " << key;
        }
    }
}

} // namespace
} // namespace tw
