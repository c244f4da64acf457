/*
 * Binds images and panels to markup, sizes and places a sprite, and hands the result to the
 * painter. MeasureContent gives the size that a sprite asks for; Paint then fits it into the
 * rectangle it is given and notes whether its picture showed. Foresee uses the same fitting, so
 * that the size asked for ahead matches the one drawn.
 */
#include "engine/ui/Image.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Canvas.h"

namespace tw {

TW_BEHAVIOUR(Image, Graphic)
{
    TW_FIELDS(sprite, fit, flipX, flipY, radius);
    bind.Copied(&Image::fill);
    TW_ATTRIBUTE(fill, fill.method);
    TW_ATTRIBUTE(fillAmount, fill.amount);
    TW_ATTRIBUTE(fillReversed, fill.reversed);
    TW_ATTRIBUTE(fillStart, fill.startAngle);
    TW_ATTRIBUTE(fillSweep, fill.sweep);
    TW_HANDLERS(SetFillAmount);
}

TW_BEHAVIOUR(Panel, Image)
{
    TW_FIELDS(border, borderColor);
    bind.Copied(&Panel::shadow);
    TW_ATTRIBUTE(shadow, shadow.color);
    TW_ATTRIBUTE(shadowBlur, shadow.blur);
    TW_ATTRIBUTE(shadowOffset, shadow.offset);
}

void Image::SetSprite(Sprite value)
{
    if (value.NativeSize() != sprite.NativeSize()) InvalidateLayout();
    if (value != sprite) pictureShown = false;
    sprite = std::move(value);
}

void Image::SetSprite(std::string_view name)
{
    SetSprite(Sprite::Find(name));
    if (!sprite && !name.empty()) ReportFault("there is no sprite '" + std::string(name) + "'");
}

// With one side given, the other keeps the sprite's proportions.
Vec2 Image::MeasureContent(float)
{
    const Vec2 native = sprite.NativeSize();
    if (!sprite) return native;
    for (const int axis : {0, 1}) {
        const Length length = GetPlacement().length[axis];
        // A 200x100 sprite with a fixed width of 50 measures 50x25. The width is looked at first,
        // so it decides if both sides are fixed.
        if (length.mode == Length::Mode::FIXED) return native * (length.value / native[axis]);
    }
    return native;
}

Rect Image::SpriteRect(const Rect& rect) const
{
    // The painter cuts a rounded picture to fit.
    const bool painterCrops = fit == Fit::COVER && radius > 0;
    if (fit == Fit::STRETCH || painterCrops) return rect;

    const Vec2 ratio = rect.Size() / sprite.NativeSize();
    // For a 200x100 sprite in a 100x100 rectangle the ratios are 0.5 and 1: CONTAIN gives 100x50,
    // and COVER 200x100, which reaches past the sides.
    const float factor = fit == Fit::CONTAIN ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 half = sprite.NativeSize() * factor / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Paint(Painter& painter, const Rect& rect)
{
    if (!sprite) return;
    pictureShown = painter.DrawSprite(sprite, SpriteRect(rect), {GetGradient(), flipX, flipY, radius}, fill);
}

void Image::Foresee()
{
    if (sprite) Painter::Foresee(sprite, SpriteRect(LocalRect()).Size() * Canvas::PixelsPerUnit());
}

void Panel::Paint(Painter& painter, const Rect& rect)
{
    const Gradient& colors = GetGradient();
    // A panel with clear colours may still have a border or a shadow to show.
    if (colors.from.a == 0 && colors.to.a == 0 && border == 0 && shadow.color.a == 0) return;
    painter.DrawPanel(rect, {colors, radius, border, borderColor, shadow}, fill);
}

} // namespace tw
