#pragma once

#include "core/Enum.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tw {

class Font;

struct TextFormat {
    enum class Weight { BOLD, BLACK };
    enum class Align { LEFT, CENTER, RIGHT };

    Weight weight = Weight::BOLD;
    float size = 20;
    /// A factor on the distance between lines, which is 1.2 times the size (more for Thai).
    float lineSpacing = 1;
    Align align = Align::LEFT;
    /// Whether `<color=#rrggbb or theme name>` and `</color>` mark spans. Turn it off for what a player typed.
    bool markup = true;

    bool operator==(const TextFormat&) const = default;
};

TW_ENUM_NAMES(TextFormat::Weight, BOLD, BLACK)
TW_ENUM_NAMES(TextFormat::Align, LEFT, CENTER, RIGHT)

/// A UTF-8 text, shaped and broken into lines. It fills the box from (0, 0) at its bottom left to Size(), within
/// which the lines are aligned. It needs no graphics context.
class TextLayout {
public:
    struct Glyph {
        Font* font;
        uint32_t index;
        /// On the baseline.
        Vec2 position;
        std::optional<Color> color;
    };

    TextLayout() = default;

    /// Lines break at "\n" and, unless `wrapWidth` is 0, wherever they would grow wider than that.
    TextLayout(std::string_view text, const TextFormat& format, float wrapWidth = 0);

    /// Chooses the fonts and line breaks of later layouts by a language tag such as "en", "ja" or "zh-TW".
    static void SetLanguage(std::string_view code);

    /// The widest line by the height of all lines. An empty text has one line.
    Vec2 Size() const { return size; }
    int LineCount() const { return lineCount; }

    /// Whether some character is in no installed font.
    bool HasMissingGlyphs() const;

    /// Whether a word was too wide for a line and had to be cut: a reason to try a smaller size.
    bool HasBrokenWords() const { return brokenWords; }

    /// The upright line, as a rectangle without width, where a caret before that byte stands. Tags do not count.
    Rect Caret(size_t byteOffset) const;

    float FontSize() const { return fontSize; }
    std::span<const Glyph> Glyphs() const { return glyphs; }

private:
    class Builder;

    struct CaretStop {
        size_t byteOffset;
        Vec2 position;
    };

    std::vector<Glyph> glyphs;
    std::vector<CaretStop> caretStops;
    Vec2 size{0, 0};
    float fontSize = 0;
    int lineCount = 1;
    bool brokenWords = false;
};

} // namespace tw
