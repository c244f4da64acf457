/*
 * Shows a literal text or a translated key, laid out to fit its room. GetText makes the string
 * when it is first needed, and two layouts are kept from it: the natural one, and a squeezed one
 * for the last room that was too small. Measuring and painting both start from the natural layout.
 * Whatever changes the string or its size must call Reshape, or the old layouts stay in use.
 */
#include "engine/ui/Text.h"

#include "core/Shutdown.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Scene.h"

namespace tw {

namespace {

Text::Translator translate;
const ResetOnShutdown reset{translate};

/// A line's box is taller than its letters, so a text may overhang its room by this part of its size.
constexpr float VERTICAL_SLACK = 0.3f;
constexpr float ROUNDING = 0.5f;

bool Fits(const TextLayout& layout, Vec2 room)
{
    // A text of size 20 may stand 6 units higher than its room and still count as fitting.
    return layout.Size().x <= room.x + ROUNDING && layout.Size().y <= room.y + layout.FontSize() * VERTICAL_SLACK;
}

} // namespace

TW_BEHAVIOUR(Text, Graphic)
{
    TW_FIELDS(valign, wrap, minFontSize, outline, outlineColor);
    TW_OPTIONAL(waitsFor);
    bind.Field("text", &Text::key);
    bind.Copied(&Text::format);
    TW_ATTRIBUTE(literal, shown);
    TW_ATTRIBUTE(fontSize, format.size);
    TW_ATTRIBUTE(weight, format.weight);
    TW_ATTRIBUTE(align, format.align);
    TW_ATTRIBUTE(lineSpacing, format.lineSpacing);
    TW_ATTRIBUTE(markup, format.markup);
}

void Text::CopyState(const Component& original, const CopyMap&)
{
    const auto& label = static_cast<const Text&>(original);
    fillKeyText = label.fillKeyText;
    // A copy with a key makes its text again when asked, but a text without one has no other
    // source.
    if (key.empty()) shown = label.shown;
}

void Text::SetTranslator(Translator translator)
{
    translate = std::move(translator);
}

void Text::RelabelAll()
{
    for (Text* label : Scene::Root().GetAllInChildren<Text>()) {
        // A literal text must stay, since nothing could bring it back once it is reset.
        if (!label->key.empty() || label->fillKeyText) label->shown.reset();
        label->Reshape();
    }
}

const std::string& Text::GetText() const
{
    if (shown) return *shown;
    // An empty key skips the translator, and the fill then receives an empty string.
    shown = translate && !key.empty() ? translate(key) : key;
    if (fillKeyText) shown = fillKeyText(*shown);
    return *shown;
}

void Text::SetText(std::string_view value)
{
    key.clear();
    fillKeyText = nullptr;
    // The key is let go before this test: the same words may have come from a key, and would
    // otherwise change with the next RelabelAll.
    if (shown == value) return;
    shown = std::string(value);
    Reshape();
}

void Text::SetKey(std::string_view value, std::function<std::string(std::string_view)> fill)
{
    // Fills cannot be compared, so a call with one always starts afresh. An empty key does too,
    // because the label may be showing a literal.
    if (key == value && !key.empty() && !fill && !fillKeyText) return;
    key = value;
    fillKeyText = std::move(fill);
    shown.reset();
    Reshape();
}

void Text::SetFontSize(float value)
{
    format.size = value;
    Reshape();
}

void Text::Reshape()
{
    natural.reset();
    squeezed.reset();
    InvalidateLayout();
}

const TextLayout& Text::Natural()
{
    if (!natural) natural.emplace(GetText(), format);
    return *natural;
}

Vec2 Text::MeasureContent(float width)
{
    const Vec2 full = Natural().Size();
    if (full.x <= width + ROUNDING) return full;
    // Without wrapping the text will shrink to the width, so it asks for that width and its full
    // height.
    if (!wrap || width <= 0) return {width, full.y};
    return {width, TextLayout(GetText(), format, width).Size().y};
}

const TextLayout& Text::FitInto(Vec2 room)
{
    if (Fits(Natural(), room)) return *natural;
    // The reference returned here lasts only until Reshape, or until another room needs squeezing.
    if (squeezed && squeezedInto == room) return *squeezed;

    constexpr float SHRINK_STEP = 0.93f;
    const float smallest = std::min(minFontSize, format.size);
    squeezedInto = room;
    // The first trial has the full size, so wrapping is tried before shrinking. From 30 the sizes
    // go 27, 25, 23 and on to the smallest, which is accepted even if it does not fit; Overflows
    // tells of that.
    for (TextFormat trial = format;; trial.size = std::max(smallest, std::floor(trial.size * SHRINK_STEP))) {
        // A width of 0 stands for no wrapping, so a wrapped text in a room without width gets 1.
        squeezed.emplace(GetText(), trial, wrap ? std::max(1.0f, room.x) : 0);
        if (trial.size <= smallest || (Fits(*squeezed, room) && !squeezed->HasBrokenWords())) return *squeezed;
    }
}

const TextLayout& Text::Fitted()
{
    return FitInto(Room().Size());
}

bool Text::Overflows()
{
    return !GetText().empty() && !Fits(Fitted(), Room().Size());
}

Vec2 Text::TextOrigin()
{
    return OriginIn(Room());
}

Vec2 Text::OriginIn(const Rect& room)
{
    // The part of the spare room left before the text: TOP gives 1 since y rises, so a text 20
    // high in a room of 50 starts 30 above the bottom.
    const Vec2 spot{float(format.align) / 2, 1 - float(valign) / 2};
    return room.min + (room.Size() - FitInto(room.Size()).Size()) * spot;
}

// A figure beside the icon of what it counts means nothing without it; a hidden image, or one without a sprite,
// holds nothing back.
bool Text::AwaitsItsImage() const
{
    return waitsFor && waitsFor->GetSprite() && waitsFor->ActiveInHierarchy() && !waitsFor->PictureShown();
}

void Text::Paint(Painter& painter, const Rect& rect)
{
    if (GetText().empty() || AwaitsItsImage()) return;
    const Rect room = GetFlow().padding.Inside(rect);
    painter.DrawText(FitInto(room.Size()), OriginIn(room), {GetGradient(), outline, outlineColor});
}

} // namespace tw
