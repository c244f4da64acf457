#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"
#include "engine/paint/TextLayout.h"

#include <memory>
#include <string>

namespace tw {

/// One face of an installed font file. Fonts are opened when first needed and stay for the life of the process.
class Font {
public:
    /// Lengths are in ems.
    struct ShapedGlyph {
        Font* font;
        uint32_t index;
        /// The first byte of the characters that it shows.
        size_t cluster;
        Vec2 offset;
        float advance;
    };

    struct Picture {
        /// White on clear; without pixels for a blank.
        Bitmap bitmap;
        /// From the pen to the bottom left of the bitmap.
        glm::ivec2 offset;
    };

    /// Lato if it has the character, else the best other font for the language, else Lato after all.
    static Font& For(char32_t character, TextFormat::Weight weight, std::string_view language);

    Font(const std::string& file, int faceIndex, uint32_t id);
    ~Font();

    uint32_t Id() const { return id; }
    bool Has(char32_t character) const;

    /// Appends the glyphs for the bytes from `begin` to `end` of the text.
    void Shape(std::string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs);

    /// The glyph moved right by `shift` and thickened all round by `outline`. All lengths are in pixels.
    Picture Rasterise(uint32_t glyph, float size, float shift, float outline);

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    uint32_t id;
};

} // namespace tw
