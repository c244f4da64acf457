/*
 * Turns a UTF-8 text into glyphs and caret positions, broken into lines and aligned. The
 * constructor runs a short-lived builder, which shapes each paragraph into one shared glyph list,
 * cuts that list into lines by summing advances, and places the lines once the widest is known.
 * Widths stay in ems until they are written to the layout, where the font size is multiplied in.
 * The language and the line breaker are shared by all layouts, so a change of language reaches
 * only those built after it.
 */
#include "engine/paint/TextLayout.h"

#include "core/Shutdown.h"
#include "engine/paint/Font.h"
#include "engine/paint/MarkedText.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

namespace tw {

namespace {
// In ems. The baseline puts capitals in the middle of their line.
constexpr float LINE_HEIGHT = 1.2f;
constexpr float THAI_LINE_HEIGHT = 1.4f;
constexpr float BASELINE = 0.24f;

/// Lets a text that is given exactly its own width stay on one line, whatever the rounding.
constexpr float WRAP_SLACK = 0.01f;

std::string language = "en";
std::shared_ptr<icu::BreakIterator> lineBreaker;
const ResetOnShutdown reset{language, lineBreaker};

/// Reads the character at the offset and moves past it. Malformed bytes read as the replacement character.
char32_t NextCharacter(std::string_view text, size_t& offset)
{
    UChar32 character = 0;
    U8_NEXT_OR_FFFD(reinterpret_cast<const uint8_t*>(text.data()), offset, text.size(), character);
    return character;
}

bool IsInBlock(char32_t character, UBlockCode block)
{
    return ublock_getCode(UChar32(character)) == block;
}

/// Korean reads best when its words stay whole, though the standard would allow a break after any syllable.
bool SplitsKoreanWord(std::string_view text, size_t offset)
{
    // The offset is a copy, so decoding here does not move the caller's. With two Korean words and
    // a space between them, a break before the second word stays, as a space precedes it, and one
    // inside either word is refused.
    return offset > 0 && offset < text.size() && text[offset - 1] != ' ' &&
           IsInBlock(NextCharacter(text, offset), UBLOCK_HANGUL_SYLLABLES);
}

/// For each byte, whether a line may start there.
std::vector<bool> FindLineBreaks(std::string_view text)
{
    UErrorCode status = U_ZERO_ERROR;
    if (!lineBreaker) lineBreaker.reset(icu::BreakIterator::createLineInstance(icu::Locale(language.c_str()), status));
    const icu::LocalUTextPointer characters(utext_openUTF8(nullptr, text.data(), std::ssize(text), &status));
    if (U_FAILURE(status)) throw std::runtime_error(std::string("cannot break lines: ") + u_errorName(status));
    lineBreaker->setText(characters.getAlias(), status);

    // Offsets count bytes because the text was opened as UTF-8, and the extra entry takes the
    // boundary reported at the text's end.
    std::vector<bool> breaks(text.size() + 1);
    for (int at = lineBreaker->next(); at != icu::BreakIterator::DONE; at = lineBreaker->next())
        breaks[at] = !SplitsKoreanWord(text, at);
    return breaks;
}
} // namespace

/// Shapes the paragraphs, cuts them into lines, and places those once the widest is known. It measures in ems.
class TextLayout::Builder {
public:
    Builder(std::string_view source, const TextFormat& format, float wrapWidth)
        : marked(source, format.markup), text(marked.Plain()), format(format),
          limit(wrapWidth > 0 ? (wrapWidth + WRAP_SLACK) / format.size : INFINITY)
    {
        shaped.reserve(text.size());
        // The comparison includes the end, so an empty text still gives one empty paragraph, and
        // "a\n" gives two: bytes 0 to 1, then an empty one at 2.
        for (size_t begin = 0; begin <= text.size();) {
            const size_t end = std::min(text.find('\n', begin), text.size());
            const size_t first = shaped.size();
            ShapeParagraph(begin, end > begin && text[end - 1] == '\r' ? end - 1 : end);
            BreakParagraph(first, end);
            begin = end + 1;
        }
    }

    void Fill(TextLayout& layout) const
    {
        const float widest = std::ranges::max(lines, {}, &Line::width).width;
        const float pitch = (hasThai ? THAI_LINE_HEIGHT : LINE_HEIGHT) * format.lineSpacing;
        // Y grows upwards, so the first line is the highest. Three lines at size 20 with spacing 1
        // have a pitch of 1.2 and a rise of 2.4, which puts the baselines at 2.64, 1.44 and 0.24
        // ems and makes the height (2.4 + 1.2) * 20 = 72.
        const float rise = pitch * float(lines.size() - 1);
        layout.size = Vec2(widest, rise + LINE_HEIGHT) * format.size;
        layout.fontSize = format.size;
        layout.lineCount = int(lines.size());
        layout.brokenWords = brokenWords;
        layout.glyphs.reserve(shaped.size());
        layout.caretStops.reserve(shaped.size() + lines.size());

        using enum TextFormat::Align;
        const float share = format.align == LEFT ? 0 : format.align == CENTER ? 0.5f : 1;
        for (size_t i = 0; i < lines.size(); ++i)
            Place(lines[i], {(widest - lines[i].width) * share, rise - pitch * float(i) + BASELINE}, layout);
    }

private:
    struct Line {
        size_t first;
        size_t last;
        float width;
        /// Where its paragraph ends, if it does so on this line.
        std::optional<size_t> endOffset;
    };

    void ShapeParagraph(size_t begin, size_t end)
    {
        Font* runFont = nullptr;
        for (size_t offset = begin; offset < end;) {
            const size_t start = offset;
            const char32_t character = NextCharacter(text, offset);
            hasThai = hasThai || IsInBlock(character, UBLOCK_THAI);
            const bool isMark = u_hasBinaryProperty(UChar32(character), UCHAR_GRAPHEME_EXTEND);
            // A combining mark stays in the current run when that font has it, so that it is
            // shaped together with its base character.
            if (runFont && isMark && runFont->Has(character)) continue;
            Font* font = &Font::For(character, format.weight, language);
            if (runFont && font != runFont) runFont->Shape(text, std::exchange(begin, start), start, shaped);
            runFont = font;
        }
        if (runFont) runFont->Shape(text, begin, end, shaped);
    }

    // Takes everything from first to the end of the glyph list as the paragraph, so it must run
    // before the next one is shaped. An empty paragraph becomes a line of width 0.
    void BreakParagraph(size_t first, size_t endOffset)
    {
        for (size_t last = LineEnd(first); last < shaped.size(); last = LineEnd(first)) {
            size_t visible = last;
            while (visible > first && IsBlank(visible - 1)) --visible;
            lines.push_back({first, last, Width(first, visible)});
            first = last;
        }
        lines.push_back({first, shaped.size(), std::min(Width(first, shaped.size()), WidestAllowed(first)), endOffset});
    }

    /// Blanks at the end of a paragraph count towards its width only as far as they fit.
    float WidestAllowed(size_t first) const
    {
        return first < shaped.size() && IsBlank(shaped.size() - 1) ? limit : INFINITY;
    }

    /// The first glyph that no longer belongs to the line. A line always takes at least one cluster.
    size_t LineEnd(size_t first)
    {
        // With advances of 1 and a limit of 5, "abc defg" overflows at e, glyph 5. The search back
        // finds the break before d, so the line ends at 4, and its width without the blank is 3.
        float width = 0;
        size_t overflow = first;
        for (; overflow < shaped.size(); ++overflow) {
            width += shaped[overflow].advance;
            const bool startsCluster = overflow > first && shaped[overflow].cluster != shaped[overflow - 1].cluster;
            // Blanks past the limit stay on the line, and glyphs of one cluster are never parted.
            if (width > limit && startsCluster && !IsBlank(overflow)) break;
        }
        if (overflow == shaped.size()) return overflow;

        // Breaks are found for the whole text at once, and only when some line overflows, so a
        // text that fits skips the cost.
        if (breaks.empty()) breaks = FindLineBreaks(text);
        for (size_t i = overflow; i > first; --i)
            if (breaks[shaped[i].cluster] && shaped[i].cluster != shaped[i - 1].cluster) return i;
        brokenWords = true;
        return overflow;
    }

    bool IsBlank(size_t glyph) const { return text[shaped[glyph].cluster] == ' '; }

    float Width(size_t first, size_t last) const
    {
        float width = 0;
        for (size_t i = first; i < last; ++i) width += shaped[i].advance;
        return width;
    }

    void Place(const Line& line, Vec2 pen, TextLayout& layout) const
    {
        for (size_t i = line.first; i < line.last; ++i) {
            const Font::ShapedGlyph& glyph = shaped[i];
            layout.caretStops.push_back({glyph.cluster, pen * format.size});
            if (!IsBlank(i))
                layout.glyphs.push_back(
                    {glyph.font, glyph.index, (pen + glyph.offset) * format.size, marked.ColorAt(glyph.cluster)});
            pen.x += glyph.advance;
        }
        // A wrapped line needs no stop at its end, since the first glyph of the next line stands
        // for that offset.
        if (line.endOffset) layout.caretStops.push_back({*line.endOffset, pen * format.size});
    }

    // Must be declared before text, which is initialised from it.
    MarkedText marked;
    std::string_view text;
    const TextFormat& format;
    float limit;
    std::vector<Font::ShapedGlyph> shaped;
    std::vector<bool> breaks;
    std::vector<Line> lines;
    bool hasThai = false;
    bool brokenWords = false;
};

TextLayout::TextLayout(std::string_view text, const TextFormat& format, float wrapWidth)
{
    Builder(text, format, wrapWidth).Fill(*this);
}

void TextLayout::SetLanguage(std::string_view code)
{
    language = code;
    // Dropping the breaker makes the next overflowing text build one for the new language.
    lineBreaker.reset();
}

bool TextLayout::HasMissingGlyphs() const
{
    // Glyph 0 is what a font gives for a character it lacks. Blanks are not in the list, so they
    // never count.
    return std::ranges::any_of(glyphs, [](const Glyph& glyph) { return glyph.index == 0; });
}

Rect TextLayout::Caret(size_t byteOffset) const
{
    if (caretStops.empty()) return {};
    auto stop = std::ranges::find_if(caretStops, [&](const CaretStop& s) { return s.byteOffset >= byteOffset; });
    if (stop == caretStops.end()) --stop;
    // Stops lie on the baseline, so at size 20 the caret starts 4.8 below its stop and is 24 high.
    const Vec2 foot = stop->position - Vec2(0, BASELINE * fontSize);
    return {foot, foot + Vec2(0, LINE_HEIGHT * fontSize)};
}

} // namespace tw
