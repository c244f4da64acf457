#pragma once

#include "engine/ui/Graphic.h"

namespace tw {

/// A sprite, tinted by the colour and shown in whole or in part.
class Image : public Graphic {
public:
    static void Declare(Binder<Image>& bind);

    /// How a sprite meets a rectangle of other proportions: whole inside it, covering it, or distorted.
    enum class Fit { CONTAIN, COVER, STRETCH };

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);

    /// An empty name clears the image; an unknown one is a fault.
    void SetSprite(std::string_view name);

    void SetNativeSize() { SetSize(sprite.NativeSize()); }

    /// Whether its sprite showed when it was last drawn, rather than wait for its picture to be made; false until it
    /// is first drawn, and again after a change of sprite.
    bool PictureShown() const { return pictureShown; }

    /// Asks for its sprite's picture to be made ahead, if it is made in pieces, at the size that it would show at in
    /// its place; it need not show.
    void Foresee();

    /// Held to [0, 1].
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float amount) { fill.amount = amount > 0 ? std::min(amount, 1.0f) : 0; }

protected:
    Vec2 MeasureContent(float width) override;
    void Paint(Painter& painter, const Rect& rect) override;

    Fill fill;
    float radius = 0;

private:
    /// Where the sprite goes when the image fills that rectangle.
    Rect SpriteRect(const Rect& rect) const;

    Sprite sprite;
    Fit fit = Fit::CONTAIN;
    bool flipX = false;
    bool flipY = false;
    bool pictureShown = false;
};

TW_ENUM_NAMES(Image::Fit, CONTAIN, COVER, STRETCH)

/// A rounded rectangle in the colour, with a border and a shadow if asked. Being an image, it can be a gauge's fill.
class Panel : public Image {
public:
    static void Declare(Binder<Panel>& bind);

    void SetBorderColor(Color value) { borderColor = value; }
    void SetShadowColor(Color value) { shadow.color = value; }

protected:
    void Paint(Painter& painter, const Rect& rect) override;

private:
    float border = 0;
    Color borderColor;
    Shadow shadow;
};

} // namespace tw
