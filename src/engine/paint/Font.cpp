/*
 * Finds an installed font for a character, shapes text into glyphs and rasterises them. Font::For
 * asks a finder that lives as long as the process, first for the main font and then for fallbacks,
 * and the finder opens each face once. HarfBuzz shapes and FreeType draws, both from the same file
 * bytes held in memory, so a glyph index from Shape can be passed to Rasterise of the same font.
 * Shape measures in ems and Rasterise in pixels, which lets one shaping serve every size.
 */
#include "engine/paint/Font.h"

#include "core/Strings.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <array>
#include <map>
#include <stdexcept>

namespace tw {

namespace {
using Weight = TextFormat::Weight;

// A unique_ptr that calls a library's release function. The function is part of the type, so no
// pointer to it is stored.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

/// The same Han character is drawn differently from country to country.
const char* HanFamily(std::string_view language)
{
    if (language.starts_with("ja")) return "Noto Sans CJK JP";
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    const bool traditional = language == "zh-TW" || language == "zh-HK" || language.starts_with("zh-Hant");
    return traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
}

/// Finds installed fonts, and remembers every answer because asking takes milliseconds.
class FontFinder {
public:
    Font& Main(Weight weight)
    {
        // A reference to the slot, so that the assignment below is remembered.
        Font*& font = main[size_t(weight)];
        if (!font) font = Match("Lato", weight == Weight::BLACK ? FC_WEIGHT_BLACK : FC_WEIGHT_BOLD);
        if (!font) throw std::runtime_error("no font is installed");
        return *font;
    }

    // Tries the families in order, then searches for the character itself. Each find is checked
    // with Has, because fontconfig answers with the nearest font even when that lacks the
    // character.
    Font* Fallback(char32_t character, std::string_view language)
    {
        for (const char* family : {"Noto Sans", "Noto Sans Thai", HanFamily(language)}) {
            const auto [entry, isNew] = byFamily.try_emplace(family);
            if (isNew) entry->second = Match(family, FC_WEIGHT_BOLD);
            if (entry->second && entry->second->Has(character)) return entry->second;
        }
        // A null answer is kept as well, so a character that no font has is searched for only
        // once.
        const auto [entry, isNew] = byCharacter.try_emplace(character);
        if (isNew) entry->second = Match("Noto Sans", FC_WEIGHT_BOLD, character);
        return entry->second && entry->second->Has(character) ? entry->second : nullptr;
    }

private:
    using Pattern = Owned<FcPattern, FcPatternDestroy>;

    // Asks for scalable fonts without colour, since Rasterise works on outlines and ToPicture
    // reads one byte of coverage a pixel. The font found may be of another family than the one
    // asked for.
    Font* Match(const char* family, int weight, char32_t character = U' ')
    {
        const Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), character);
        const Pattern wanted(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, FC_WEIGHT, FcTypeInteger, weight,
                                            FC_CHARSET, FcTypeCharSet, characters.get(), FC_COLOR, FcTypeBool, FcFalse,
                                            FC_SCALABLE, FcTypeBool, FcTrue, nullptr));
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Pattern found(FcFontMatch(config.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        int faceIndex = 0;
        if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(found.get(), FC_INDEX, 0, &faceIndex);
        // Copied because the string belongs to the pattern, which is released on return.
        const std::string path = reinterpret_cast<const char*>(file);
        // Different requests may lead to the same face, which then gives the same Font. The map
        // only grows, so its size serves as a unique id.
        return &fonts.try_emplace({path, faceIndex}, path, faceIndex, uint32_t(fonts.size())).first->second;
    }

    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    // Pointers to these fonts are handed out and kept, which a std::map allows because its
    // elements stay in place as it grows.
    std::map<std::pair<std::string, int>, Font> fonts;
    std::array<Font*, 2> main{};
    // The keys only view their text, so families must be string literals or otherwise outlive the
    // finder.
    std::map<std::string_view, Font*> byFamily;
    std::map<char32_t, Font*> byCharacter;
};

Font::Picture ToPicture(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap(int(coverage.width), int(coverage.rows));
    std::ranges::fill(bitmap.pixels, UINT8_MAX);
    // Rows are found by the pitch, which may be larger than the width.
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y)[3] = coverage.buffer[y * coverage.pitch + x];
    // FreeType gives the top edge above the baseline. A top of 10 with 14 rows puts the bottom at
    // -4, below the baseline.
    return {std::move(bitmap), {glyph.left, glyph.top - int(coverage.rows)}};
}
} // namespace

struct Font::Handles {
    // Must stay ahead of the library: members are destroyed in reverse order, and the FreeType
    // face reads these bytes until it is closed.
    Owned<hb_blob_t, hb_blob_destroy> file;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    /// Goes with the library.
    FT_Face face = nullptr;
};

Font& Font::For(char32_t character, Weight weight, std::string_view language)
{
    static FontFinder finder;
    Font& main = finder.Main(weight);
    if (main.Has(character)) return main;
    Font* fallback = finder.Fallback(character, language);
    return fallback ? *fallback : main;
}

Font::Font(const std::string& file, int faceIndex, uint32_t id) : handles(std::make_unique<Handles>()), id(id)
{
    handles->file.reset(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(handles->file.get(), faceIndex));
    // The shaper holds its own reference to the face, so the local one may go.
    handles->shaper.reset(hb_font_create(face.get()));

    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file.get(), &length));
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    handles->library.reset(library);
    // FreeType does not copy the bytes. A file that could not be read gives an empty blob, which
    // fails here and throws.
    if (FT_New_Memory_Face(library, bytes, length, faceIndex, &handles->face) != 0)
        throw std::runtime_error("cannot read the font " + file);
}

// Defined here because destroying the handles needs their complete type.
Font::~Font() = default;

bool Font::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles->shaper.get(), character, &glyph);
}

void Font::Shape(std::string_view text, size_t begin, size_t end, std::vector<ShapedGlyph>& glyphs)
{
    // A caret must be able to stand between any two letters.
    static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Passes the whole text with the range to shape, so that letters next to the range still
    // influence joining and clusters count bytes from the start of the text.
    hb_buffer_add_utf8(buffer, text.data(), int(text.size()), unsigned(begin), int(end - begin));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper.get(), buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A HarfBuzz font left at its default scale measures in the face's own units, so this division
    // gives ems.
    const float em = handles->face->units_per_EM;
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({this, infos[i].codepoint, infos[i].cluster, Vec2(places[i].x_offset, places[i].y_offset) / em,
                          float(places[i].x_advance) / em});
}

Font::Picture Font::Rasterise(uint32_t index, float size, float shift, float outline)
{
    FT_Face face = handles->face;
    FT_Glyph glyph = nullptr;
    // Without a resolution FreeType assumes 72 dots an inch, which makes a point a pixel. Light
    // hinting leaves horizontal positions alone, so a shift by part of a pixel still tells. The
    // first failing step gives an empty picture.
    if (FT_Set_Char_Size(face, 0, ToFixed(size), 0, 0) != 0 ||
        FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};

    FT_Stroker stroker = nullptr;
    if (outline > 0 && FT_Stroker_New(handles->library.get(), &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, a solid shape that is larger by the outline on
        // every side. If no stroker could be made, the plain glyph is drawn.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    FT_Vector origin{ToFixed(shift), 0};
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) == 0;
    // Takes ownership only now, because the calls above may put another glyph in place of the
    // first. The one left is released whether or not rendering worked.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return rendered ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : Picture{};
}

} // namespace tw
