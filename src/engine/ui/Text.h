#pragma once

#include "engine/ui/Image.h"

#include <optional>

namespace tw {

/// A label. It wraps if it may, and shrinks when it still does not fit.
class Text : public Graphic {
public:
    static void Declare(Binder<Text>& bind);

    enum class VerticalAlign { TOP, MIDDLE, BOTTOM };
    using Translator = std::function<std::string(std::string_view key)>;

    /// Says how keys become texts, until shutdown. Without one a key shows as itself.
    static void SetTranslator(Translator translator);

    /// Has every label of the scene that shows a key translate it again.
    static void RelabelAll();

    const std::string& GetText() const;

    /// Shows exactly this text, and lets go of the key and its fill.
    void SetText(std::string_view value);

    /// Shows the key's text, now and after every change of language. `fill` may put values into it; with an empty key
    /// it alone makes the text, again after every change of language, so that numbers follow the language's marks.
    void SetKey(std::string_view value, std::function<std::string(std::string_view)> fill = {});
    const std::string& Key() const { return key; }

    void SetFontSize(float value);
    void SetOutlineColor(Color value) { outlineColor = value; }

    /// The text as it is drawn, and where its bottom left corner lies in the widget.
    const TextLayout& Fitted();
    Vec2 TextOrigin();

    /// Whether it runs out of its rectangle even at the smallest size.
    bool Overflows();

protected:
    Vec2 MeasureContent(float width) override;
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void CopyState(const Component& original, const CopyMap& map) override;
    void Reshape();
    const TextLayout& Natural();
    Rect Room() const { return GetFlow().padding.Inside(LocalRect()); }
    const TextLayout& FitInto(Vec2 room);
    Vec2 OriginIn(const Rect& room);

    /// Whether it should stay out of the picture, since the image that it goes with has yet to show its sprite.
    bool AwaitsItsImage() const;

    std::string key;
    std::function<std::string(std::string_view)> fillKeyText;
    /// A key is translated when its text is first needed.
    mutable std::optional<std::string> shown;
    TextFormat format;
    VerticalAlign valign = VerticalAlign::MIDDLE;
    bool wrap = false;
    float minFontSize = 12;
    float outline = 0;
    Color outlineColor = Color::BLACK;
    /// The image that gives the text its meaning, such as the coin beside a price, without which it is not shown.
    Ref<Image> waitsFor;

    std::optional<TextLayout> natural;
    /// Made only when the natural layout does not fit.
    std::optional<TextLayout> squeezed;
    Vec2 squeezedInto{0};
};

TW_ENUM_NAMES(Text::VerticalAlign, TOP, MIDDLE, BOTTOM)

} // namespace tw
