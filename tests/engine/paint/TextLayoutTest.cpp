/*
 * Checks how TextLayout breaks text into lines, colours it by tags and places the caret. Expected
 * widths are measured with the same class instead of being written down, so the tests do not
 * depend on the metrics of a font.
 */
#include "engine/paint/TextLayout.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

float WidthOf(std::string_view text)
{
    return TextLayout(text, {}).Size().x;
}

TEST(TextLayouts, EveryScriptHasGlyphsAndWrapsBetweenWords)
{
    for (const char* text :
         {"Catch a big fish today", "Поймайте большую рыбу", "Câu được một con cá lớn", "큰 물고기를 잡아 보세요",
          "大きな魚を釣り上げよう。", "今天钓到了一条大鱼。", "ตกปลาที่น้ำลึกเพื่อรับรางวัล"}) {
        // Seven tenths of the unbroken width forces a second line without calling for a third.
        const float room = WidthOf(text) * 0.7f;
        const TextLayout layout(text, {}, room);
        EXPECT_FALSE(layout.HasMissingGlyphs()) << text;
        EXPECT_FALSE(layout.HasBrokenWords()) << text;
        EXPECT_EQ(layout.LineCount(), 2) << text;
        EXPECT_LE(layout.Size().x, room) << text;
        EXPECT_EQ(TextLayout(text, {}, WidthOf(text)).LineCount(), 1) << text;
    }
}

TEST(TextLayouts, AWordIsCutOnlyWhenItCannotFit)
{
    // Caret positions count bytes: the first syllable takes three and the blank one, so 4 is the
    // start of the second word. That word moves down whole, to x = 0, although two of its
    // syllables would still fit.
    EXPECT_FLOAT_EQ(TextLayout("큰 물고기", {}, WidthOf("큰 물고")).Caret(std::string("큰 ").size()).min.x, 0);
    const TextLayout narrow("Fish", {}, 1);
    EXPECT_TRUE(narrow.HasBrokenWords());
    EXPECT_EQ(narrow.LineCount(), 4);
}

TEST(TextLayouts, ColourSpansNestAndBadTagsStayText)
{
    const TextLayout layout("a<color=#FF0000>b<color=#000000>c</color>d</color>e", {});
    std::vector<std::optional<Color>> colors;
    for (const auto& glyph : layout.Glyphs()) colors.push_back(glyph.color);
    // Closing the inner span returns to the red of the outer one, not to no colour.
    EXPECT_EQ(colors, (decltype(colors){{}, Color::RED, Color::BLACK, Color::RED, {}}));
    for (const std::string_view text : {"<color=nope>x", "<color=#FF0000", "</color>"})
        EXPECT_EQ(TextLayout(text, {}).Glyphs().size(), text.size());
    EXPECT_EQ(TextLayout("<color=#FF0000>", {.markup = false}).Glyphs().size(), 15u);
}

TEST(TextLayouts, TheCaretFollowsBlanksLinesAndAlignment)
{
    const TextLayout layout("wide line\r\nab ", {.align = TextFormat::Align::RIGHT});
    // Y grows upwards. Byte 11 starts the second line, after nine bytes of text and two of line
    // end.
    EXPECT_GT(layout.Caret(0).min.y, layout.Caret(11).min.y);
    EXPECT_NEAR(layout.Caret(11).min.x, layout.Size().x - WidthOf("ab "), 0.01f);
    // A position past the end stands for the end of the text.
    EXPECT_NEAR(layout.Caret(99).min.x, layout.Size().x, 0.01f);
    EXPECT_FALSE(layout.HasMissingGlyphs());
    EXPECT_GT(TextLayout("", {}).Caret(0).Size().y, 0);
    // Each malformed byte counts as a character of its own, so a room of 1 gives three lines.
    EXPECT_EQ(TextLayout("a\xFF\xE0", {}, 1).LineCount(), 3);
}

} // namespace
} // namespace tw
