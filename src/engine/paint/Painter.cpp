#include "engine/paint/Painter.h"

#include "core/Faults.h"
#include "core/Shutdown.h"
#include "engine/paint/Font.h"
#include "engine/paint/KeptParts.h"
#include "engine/paint/PanelMask.h"
#include "engine/paint/PictureFolder.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <map>
#include <set>
#include <tuple>

namespace tw {

namespace {
using Clock = std::chrono::steady_clock;

/// In pixels; larger corners would not fit on a page of the atlas.
constexpr float GREATEST_RADIUS = 800;

/// Sprites up to this many pixels are rasterised at their exact size and laid on whole pixels. Larger ones come in
/// sizes a few percent apart, and glide.
constexpr int GREATEST_EXACT_SIDE = 128;
constexpr unsigned SIZES_PER_OCTAVE = 16;

/// A sprite that is blown up beyond both of these, in canvas units, is a soft effect and gains nothing from more
/// pixels.
constexpr float GREATEST_ENLARGEMENT = 2;
constexpr float LEAST_SOFT_SIDE = 320;

/// Glyph sizes and outline widths are told apart to a quarter of a pixel; so are the places of small glyphs.
constexpr float GLYPH_STEPS = 4;
constexpr float GREATEST_SHIFTED_GLYPH = 32;
constexpr float GREATEST_GLYPH = 400;

/// In ems above the baseline: where the blend of a text's colours starts and ends.
constexpr float CAPITAL_HEIGHT = 0.72f;

/// The pictures that screens may show soon, by sprite and size in pixels, the first asked for first.
std::vector<std::pair<Sprite, Vec2>> foreseen;
bool foresightAllowed = false;
const ResetOnShutdown reset{foreseen, foresightAllowed};

/// What a straight fill leaves of the rectangle.
Rect Shortened(Rect rect, const Fill& fill)
{
    if (fill.method != Fill::Method::HORIZONTAL && fill.method != Fill::Method::VERTICAL) return rect;
    const int axis = fill.method == Fill::Method::VERTICAL;
    const float length = rect.Size()[axis] * Clamp01(fill.amount);
    if (fill.reversed)
        rect.min[axis] = rect.max[axis] - length;
    else
        rect.max[axis] = rect.min[axis] + length;
    return rect;
}

bool ShowsNothing(const Fill& fill)
{
    return fill.method != Fill::Method::NONE && !(fill.amount > 0);
}

bool IsClear(const Gradient& color)
{
    return color.from.a <= 0 && color.to.a <= 0;
}

/// The size, in the sprite's own proportions, at which to rasterise it for showing over that many pixels.
glm::ivec2 RasterSize(Vec2 native, Vec2 shown, float density)
{
    const float longer = std::max(native.x, native.y);
    const float wanted = std::min(std::max(shown.x / native.x, shown.y / native.y) * longer,
                                  std::max(longer * GREATEST_ENLARGEMENT, LEAST_SOFT_SIDE) * density);
    auto side = unsigned(std::clamp<float>(std::round(wanted), 1, Atlas::MAX_PICTURE_SIZE));
    if (side > GREATEST_EXACT_SIDE) {
        const unsigned step = std::bit_floor(side) / SIZES_PER_OCTAVE;
        side = std::min((side + step - 1) / step * step, Atlas::MAX_PICTURE_SIZE - step);
    }
    return glm::max(glm::round(native * float(side) / longer), 1.0f);
}

/// The largest part of a picture that has the proportions of `shown`. A pixel too many is no reason to cut.
glm::ivec2 CroppedSize(glm::ivec2 size, Vec2 shown)
{
    const Vec2 ratio = Vec2(size) / shown;
    const glm::ivec2 kept = glm::max(glm::round(shown * std::min(ratio.x, ratio.y)), 1.0f);
    return size.x - kept.x > 1 || size.y - kept.y > 1 ? kept : size;
}

Bitmap Middle(const Bitmap& picture, glm::ivec2 size)
{
    Bitmap middle(std::min(size.x, picture.width), std::min(size.y, picture.height));
    const int left = (picture.width - middle.width) / 2;
    const int top = (picture.height - middle.height) / 2;
    for (int y = 0; y < middle.height; ++y)
        std::copy(picture.At(left, top + y), picture.At(left + middle.width, top + y), middle.At(0, y));
    return middle;
}

void Retouch(Bitmap& picture, int radius, bool grey)
{
    if (radius == 0 && !grey) return;
    const Vec2 half = Vec2(picture.width, picture.height) / 2.0f;
    const float rounding = std::min({float(radius), half.x, half.y});
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            Color color = picture.Get(x, y);
            color.a *= RoundedCoverage(Vec2(x, y) + 0.5f - half, half, rounding);
            picture.Set(x, y, grey ? color.Grey() : color);
        }
    }
}
} // namespace

struct Painter::Parts {
    Atlas atlas;
    Batcher batcher;
    Brush brush{batcher};
    std::vector<std::shared_ptr<Texture>> shownTextures;
    Clock::duration timeForSprites{};
    /// The last picture of each sprite, which stands in while there is no time to make one of another size.
    std::unordered_map<uint32_t, Atlas::Key> latestOfSprite;
    /// Pictures made in several pieces, by sprite and size, until their last piece is done.
    struct Unfinished {
        Sprite::Step step;
        long lastWorkedOn = 0;
        /// The last picture that showed it, whether or not there was time to work on it then.
        long lastAsked = 0;
        /// Whether it is made in pieces here, rather than aside by the background threads.
        bool inPieces = false;
    };
    std::map<std::tuple<uint32_t, int, int>, Unfinished> unfinishedSprites;
    /// The latest small pictures made in pieces, by sprite and size, as they came, the latest last. Such a picture
    /// paints a map or a model, and the atlas lets go of it once a screen covers the one that showed it: the lobby's
    /// view of its map was painted afresh each time the lobby showed again, with all that a painting holds, just as the
    /// next screen took its own memory.
    std::deque<std::pair<std::tuple<uint32_t, int, int>, Bitmap>> madeInPieces;
    size_t madeInPiecesBytes = 0;
    /// Of the target, by which the pictures kept above are limited.
    size_t targetPixels = 0;
    /// The pictures made in pieces that this picture asked for and could not begin, by sprite and size, with their
    /// pixels, and those of the picture before. Of those, the smallest begins first: a map's view takes as long as
    /// two or three fish, and the list of fisheries beside the record holders kept every fish waiting until all the
    /// fisheries' views were done.
    std::map<std::tuple<uint32_t, int, int>, int> waiting;
    std::map<std::tuple<uint32_t, int, int>, int> waitedBefore;
    std::vector<std::string> awaited;
    /// Whether this picture began an icon aside, as the first of a screen that has just opened does with many.
    bool begunAside = false;
    long pictures = 0;
    bool limited = false;

    KeptParts kept;
    int keptDepth = 0;

    /// Whether a picture that is made in pieces was worked on in this frame or the last. Each holds what it is made
    /// from until it is done, a map's landscape or a model, so only one is made at a time; pictures that are made at
    /// once or aside go on meanwhile, and an icon that waits for the background threads, as a screen's flags on a busy
    /// machine, holds nothing back.
    bool BusyWithPieces() const
    {
        return std::ranges::any_of(unfinishedSprites, [&](const auto& entry) {
            return entry.second.inPieces && pictures - entry.second.lastWorkedOn <= 1;
        });
    }

    /// Goes on with the first picture foreseen with the time that this picture left, unless one that shows waits or is
    /// under way, or the picture began icons aside: what shows comes first.
    void Foresee()
    {
        const bool allowed = std::exchange(foresightAllowed, false);
        // What cannot be kept would be made for nothing.
        if (!PictureFolder::Keeps()) foreseen.clear();
        if (!allowed || !limited || foreseen.empty() || timeForSprites <= Clock::duration::zero() || begunAside ||
            !waiting.empty() || !waitedBefore.empty())
            return;
        const auto& [sprite, shown] = foreseen.front();
        const glm::ivec2 size = RasterSize(sprite.NativeSize(), shown, brush.Density());
        const std::tuple job{sprite.Id(), size.x, size.y};
        const bool othersBusy = std::ranges::any_of(unfinishedSprites, [&](const auto& entry) {
            return entry.first != job && entry.second.inPieces && pictures - entry.second.lastWorkedOn <= 1;
        });
        if (othersBusy) return;
        if (PictureFolder::Has(sprite.Name(), size) || Work(sprite, job, size)) foreseen.erase(foreseen.begin());
    }

    /// Whether the last picture asked for a smaller picture made in pieces that has not begun yet.
    bool SmallerWaits(int pixels) const
    {
        return std::ranges::any_of(waitedBefore, [&](const auto& entry) { return entry.second < pixels; });
    }

    /// Work on a picture that no longer shows is given up, so that what it holds is freed; so is work on a picture at
    /// a size that the last picture no longer showed while it showed another, as after a widget grew. A sprite that
    /// shows at two sizes at once keeps the work on both.
    void DropForgottenSprites()
    {
        constexpr long PICTURES_KEPT = 60;
        std::set<uint32_t> shownLast;
        for (const auto& [job, unfinished] : unfinishedSprites)
            if (unfinished.lastAsked == pictures - 1) shownLast.insert(std::get<0>(job));
        std::erase_if(unfinishedSprites, [&](const auto& entry) {
            const long missed = pictures - entry.second.lastAsked;
            return missed > PICTURES_KEPT || (missed > 1 && shownLast.contains(std::get<0>(entry.first)));
        });
    }

    /// One kept here or in the folder of pictures, which keeps them from one run to the next.
    std::optional<Bitmap> MadeBefore(const Sprite& sprite, const std::tuple<uint32_t, int, int>& job)
    {
        const auto found = std::ranges::find(madeInPieces, job, &decltype(madeInPieces)::value_type::first);
        if (found == madeInPieces.end())
            return PictureFolder::Find(sprite.Name(), {std::get<1>(job), std::get<2>(job)});
        // The latest asked for go last.
        std::rotate(found, found + 1, madeInPieces.end());
        return madeInPieces.back().second;
    }

    /// Only small pictures are kept, as the lobby's, and only a few: a larger one has a texture of its own in the
    /// atlas, which keeps it for a while after it was last shown. The atlas's page holds what the lobby needs on a
    /// window of 1280 by 720 pixels; on a larger one, a screen's pictures outgrow it and are let go of as soon as
    /// another screen covers it, as the record holders' fish at 2560 by 1080 were, so what is kept grows with the
    /// window, as far as the pictures that share the atlas's pages.
    void KeepMade(const std::tuple<uint32_t, int, int>& job, const Bitmap& picture)
    {
        constexpr size_t BYTES_KEPT = size_t(1) << 20U;
        constexpr double PIXELS_THAT_FIT = 1280.0 * 720.0;
        const double larger = std::max(1.0, double(targetPixels) / PIXELS_THAT_FIT);
        const int side = std::min(int(GREATEST_EXACT_SIDE * larger), Atlas::MAX_SHARED_SIZE);
        if (std::max(picture.width, picture.height) > side) return;
        const size_t bytes = picture.pixels.size();
        madeInPieces.emplace_back(job, picture);
        madeInPiecesBytes += bytes;
        while (madeInPiecesBytes > size_t(double(BYTES_KEPT) * larger)) {
            madeInPiecesBytes -= madeInPieces.front().second.pixels.size();
            madeInPieces.pop_front();
        }
    }

    const Stamp* SpriteStamp(const Sprite& sprite, Vec2 shown, float radius, bool grey)
    {
        const glm::ivec2 size = RasterSize(sprite.NativeSize(), shown, brush.Density());
        // Stretching would squash rounded corners, so such a picture is cut to fit instead.
        const glm::ivec2 kept = radius > 0 ? CroppedSize(size, shown) : size;
        const int rounding = int(std::min(radius * float(kept.y) / shown.y, float(kept.y)));
        const Atlas::Key key{Atlas::Kind::SPRITE, {int(sprite.Id()), kept.x, kept.y, rounding, grey}};
        if (const Stamp* stamp = atlas.Find(key)) return stamp;
        const auto latest = [&]() -> const Stamp* {
            const auto found = latestOfSprite.find(sprite.Id());
            return found == latestOfSprite.end() ? nullptr : atlas.Find(found->second);
        };
        const std::tuple job{sprite.Id(), size.x, size.y};
        const auto start = Clock::now();
        // One made before costs only its copy, so it comes back whatever time is left.
        std::optional<Bitmap> done = sprite.TakesSteps() ? MadeBefore(sprite, job) : std::nullopt;
        if (!done) done = Work(sprite, job, size);
        if (!done) {
            timeForSprites -= Clock::now() - start;
            return latest();
        }
        Bitmap& picture = *done;
        if (kept != size) picture = Middle(picture, kept);
        Retouch(picture, rounding, grey);
        latestOfSprite[sprite.Id()] = key;
        const Stamp& stamp = atlas.Add(key, picture);
        timeForSprites -= Clock::now() - start;
        return &stamp;
    }

    /// Begins or goes on with the sprite's picture at that size, if there is time, and gives it once it is done.
    std::optional<Bitmap> Work(const Sprite& sprite, const std::tuple<uint32_t, int, int>& job, glm::ivec2 size)
    {
        const auto begun = unfinishedSprites.find(job);
        if (begun != unfinishedSprites.end()) begun->second.lastAsked = pictures;
        const bool noTime = timeForSprites <= Clock::duration::zero();
        if (limited && sprite.TakesSteps() && begun == unfinishedSprites.end()) {
            // One asked for after the frame's time ran out still takes its turn before larger ones.
            const int pixels = size.x * size.y;
            // Nor does one begin in the frame that begins a screen's icons, which is its dearest.
            if (noTime || begunAside || BusyWithPieces() || SmallerWaits(pixels)) {
                waiting[job] = pixels;
                return std::nullopt;
            }
            waiting.erase(job);
            waitedBefore.erase(job);
        }
        // Work that other threads do costs this one nothing while it waits, so it is begun and looked after whatever
        // time is left.
        if (noTime && !sprite.MadeAside()) return std::nullopt;
        std::optional<Bitmap> done;
        bool failed = true;
        Guarded([&] {
            Unfinished& unfinished = unfinishedSprites[job];
            if (!unfinished.step) {
                // Work on the picture at another size that showed in neither this picture nor the last, as before a
                // widget grew, has been left and would only go later, with all that it holds.
                std::erase_if(unfinishedSprites, [&](const auto& entry) {
                    return std::get<0>(entry.first) == sprite.Id() && entry.first != job &&
                           pictures - entry.second.lastAsked > 1;
                });
                unfinished.step = sprite.Start(size);
                unfinished.inPieces = sprite.TakesSteps();
                begunAside = begunAside || sprite.MadeAside();
            }
            unfinished.lastWorkedOn = unfinished.lastAsked = pictures;
            // Without a limit, as for a screenshot, the picture is finished at once. With one, work done here goes on
            // for as long as the frame has time for it, so that a screen of small models, such as fish, fills in a
            // few frames; work done aside is only looked in on.
            const auto began = Clock::now();
            const auto goesOn = [&] {
                return !limited || (!sprite.MadeAside() && Clock::now() - began < timeForSprites);
            };
            do done = unfinished.step();
            while (!done && goesOn());
            failed = false;
        });
        // A picture whose work throws is left empty, as one that cannot be drawn.
        if (failed) done = Bitmap();
        if (!done) return std::nullopt;
        unfinishedSprites.erase(job);
        if (sprite.TakesSteps() && !failed) {
            KeepMade(job, *done);
            PictureFolder::Keep(sprite.Name(), *done);
        }
        return done;
    }

    /// The size, the shift and the outline are in steps of a pixel.
    const Stamp& GlyphStamp(const TextLayout::Glyph& glyph, int size, int shift, int outline)
    {
        const Atlas::Key key{Atlas::Kind::GLYPH, {int(glyph.font->Id()), int(glyph.index), size, shift, outline}};
        if (const Stamp* stamp = atlas.Find(key)) return *stamp;
        const auto [bitmap, offset] = glyph.font->Rasterise(glyph.index, float(size) / GLYPH_STEPS,
                                                            float(shift) / GLYPH_STEPS, float(outline) / GLYPH_STEPS);
        return atlas.Add(key, bitmap, offset);
    }

    /// Draws the glyphs thickened by `outline`, each after a call of `setColor` with the glyph and its pen.
    template <class SetColor>
    void DrawGlyphs(const TextLayout& layout, Vec2 origin, float outline, SetColor setColor)
    {
        const float resolution = std::min(brush.TextResolution(), GREATEST_GLYPH / layout.FontSize());
        const int size = int(std::lround(layout.FontSize() * resolution * GLYPH_STEPS));
        const int thickening = int(std::lround(outline * resolution * GLYPH_STEPS));
        const bool shifted = layout.FontSize() * resolution <= GREATEST_SHIFTED_GLYPH;
        // Off the pixel grid the clear frame is drawn too, for soft edges.
        const float frame = brush.AtRest() ? 0 : 1;
        for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
            const Vec2 exact = origin + glyph.position;
            const Vec2 pen = brush.Snap(exact);
            const int shift = shifted ? int((exact.x - pen.x) * resolution * GLYPH_STEPS) : 0;
            const Stamp& stamp = GlyphStamp(glyph, size, shift, thickening);
            if (!stamp.texture) continue;
            setColor(glyph, pen);
            const Rect pixels = Rect{stamp.offset, stamp.offset + stamp.size}.Grown(frame);
            const Vec2 uvFrame = stamp.uv.Size() / Vec2(stamp.size) * frame;
            brush.Draw({pen + pixels.min / resolution, pen + pixels.max / resolution}, stamp.texture,
                       {stamp.uv.min - uvFrame, stamp.uv.max + uvFrame});
        }
    }
};

Painter::Painter() = default;
Painter::~Painter() = default;

void Painter::Begin(glm::ivec2 pixelSize, Vec2 canvasSize)
{
    if (!parts || parts->batcher.Lost()) parts = std::make_unique<Parts>();
    parts->atlas.BeginFrame();
    ++parts->pictures;
    parts->awaited.clear();
    parts->begunAside = false;
    parts->DropForgottenSprites();
    parts->waitedBefore = std::exchange(parts->waiting, {});
    parts->targetPixels = size_t(pixelSize.x) * size_t(pixelSize.y);
    // A picture that was given up, as when a widget threw, may have left a part open.
    parts->keptDepth = 0;
    parts->kept.Take(parts->pictures);
    parts->atlas.StageNewPictures(driverBusy);
    parts->batcher.Begin(pixelSize);
    parts->brush.Begin(pixelSize, canvasSize);
    parts->timeForSprites = spriteBudget ? *spriteBudget : Clock::duration::max();
    parts->limited = spriteBudget.has_value();
    SetState({});
}

void Painter::End()
{
    parts->kept.Paint(parts->batcher.Size());
    parts->batcher.Draw();
    parts->shownTextures.clear();
    parts->Foresee();
}

void Painter::Foresee(const Sprite& sprite, Vec2 shownPixels)
{
    if (!sprite.TakesSteps() || !PictureFolder::Keeps()) return;
    const std::pair wanted{sprite, shownPixels};
    if (std::ranges::find(foreseen, wanted) == foreseen.end()) foreseen.push_back(wanted);
}

bool Painter::Foreseeing()
{
    return !foreseen.empty();
}

void Painter::AllowForesight()
{
    foresightAllowed = true;
}

void Painter::SetState(const State& value)
{
    state = value;
    parts->brush.SetState(state);
    if (state.additive) parts->kept.DrawAfresh();
}

float Painter::PixelsPerUnit() const
{
    return parts ? parts->brush.Density() : 1;
}

void Painter::DrawPanel(const Rect& rect, const PanelLook& look, const Fill& fill)
{
    Brush& brush = parts->brush;
    const Shadow& shadow = look.shadow;
    const float reach = shadow.color.a > 0 ? shadow.blur + glm::length(shadow.offset) : 0;
    if (rect.Empty() || ShowsNothing(fill) || !brush.Shows(rect.Grown(reach))) return;

    const float resolution = brush.Resolution();
    Rect shape = Shortened(rect, fill);
    // A hairline keeps one pixel rather than vanish between two.
    if (brush.AtRest())
        shape = {brush.Snap(shape.min), glm::max(brush.Snap(shape.max), brush.Snap(shape.min) + 1 / resolution)};
    const float roundest = std::min(shape.Size().x, shape.Size().y) / 2;
    const int radius = int(std::clamp(std::min(look.radius, roundest) * resolution + 0.01f, 0.0f, GREATEST_RADIUS));

    brush.SetSector(fill, shape.Center());
    if (shadow.color.a > 0) {
        brush.SetColor(shadow.color, rect);
        PanelMask::Shade(radius, shadow.blur * resolution, shadow.offset * resolution).Draw(shape, brush, parts->atlas);
    }
    if (!IsClear(look.color)) {
        brush.SetColor(look.color, rect);
        if (radius == 0 && brush.Upright())
            brush.DrawPlain(shape, parts->atlas.White());
        else
            PanelMask::Body(radius).Draw(shape, brush, parts->atlas);
    }
    if (look.borderWidth > 0 && look.borderColor.a > 0) {
        brush.SetColor(look.borderColor, rect);
        PanelMask::Border(radius, std::min(look.borderWidth, roundest) * resolution).Draw(shape, brush, parts->atlas);
    }
    brush.SetSector();
}

bool Painter::DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteLook& look, const Fill& fill)
{
    Brush& brush = parts->brush;
    if (!sprite || rect.Empty() || IsClear(look.tint) || ShowsNothing(fill) || !brush.Shows(rect)) return true;
    const float resolution = brush.Resolution();
    const Vec2 pixels = rect.Size() * resolution;
    const Stamp* stamp = parts->SpriteStamp(sprite, pixels, look.radius * resolution, state.grey);
    if (!stamp) {
        parts->awaited.push_back(sprite.Name());
        return false;
    }
    if (!stamp->texture) return true;

    Rect place = rect;
    Rect uv = stamp->uv;
    const Vec2 texel = uv.Size() / Vec2(stamp->size);
    const Vec2 misfit = glm::abs(pixels - Vec2(stamp->size));
    if (brush.AtRest() && misfit.x < 1 && misfit.y < 1 && std::max(pixels.x, pixels.y) <= GREATEST_EXACT_SIDE) {
        place.min = brush.Snap(rect.min);
        place.max = place.min + Vec2(stamp->size) / resolution;
    } else if (brush.Upright()) {
        // Stopping short of the clear frame lets sprites lie side by side without a seam.
        uv = {uv.min + texel / 2.0f, uv.max - texel / 2.0f};
    } else {
        const Vec2 frame = rect.Size() / Vec2(stamp->size);
        place = {rect.min - frame, rect.max + frame};
        uv = {uv.min - texel, uv.max + texel};
    }
    if (look.flipX) std::swap(uv.min.x, uv.max.x);
    if (look.flipY) std::swap(uv.min.y, uv.max.y);

    const Rect shown = Shortened(place, fill);
    const auto uvAt = [&](Vec2 point) { return uv.min + (point - place.min) / place.Size() * uv.Size(); };
    brush.SetColor(look.tint, place);
    brush.SetSector(fill, place.Center());
    brush.Draw(shown, stamp->texture, {uvAt(shown.min), uvAt(shown.max)});
    brush.SetSector();
    return true;
}

void Painter::DrawText(const TextLayout& layout, Vec2 origin, const TextLook& look)
{
    Brush& brush = parts->brush;
    const Rect box{origin, origin + layout.Size()};
    if (layout.Glyphs().empty() || IsClear(look.color) || !brush.Shows(box.Grown(layout.FontSize()))) return;
    // Moving by whole pixels keeps the shapes of the glyphs while a text scrolls.
    origin = brush.Snap(origin);

    const float opacity = std::max(look.color.from.a, look.color.to.a);
    if (look.outlineWidth > 0) {
        brush.SetColor(look.outlineColor.WithAlpha(look.outlineColor.a * opacity), box);
        parts->DrawGlyphs(layout, origin, look.outlineWidth, [](const TextLayout::Glyph&, Vec2) {});
    }
    std::optional<std::pair<std::optional<Color>, float>> current;
    parts->DrawGlyphs(layout, origin, 0, [&](const TextLayout::Glyph& glyph, Vec2 pen) {
        if (current == std::pair(glyph.color, pen.y)) return;
        current = {glyph.color, pen.y};
        const Rect line{{box.min.x, pen.y}, {box.max.x, pen.y + CAPITAL_HEIGHT * layout.FontSize()}};
        brush.SetColor(glyph.color ? glyph.color->WithAlpha(glyph.color->a * opacity) : look.color, line);
    });
}

void Painter::DrawTexture(std::shared_ptr<Texture> texture, const Rect& rect, Color tint)
{
    Brush& brush = parts->brush;
    if (!texture || !brush.Shows(rect)) return;
    brush.SetColor(tint, rect);
    // Such a texture may not have its size until it is first bound.
    brush.Draw({brush.Snap(rect.min), brush.Snap(rect.max)}, texture.get(), {{0, 0}, {1, 1}}, Brush::Reading::FILTERED);
    parts->shownTextures.push_back(std::move(texture));
    parts->kept.DrawAfresh();
}

void Painter::BeginKept(const void* owner)
{
    if (parts->keptDepth++ == 0) parts->kept.Begin(parts->batcher, owner, parts->pictures);
}

void Painter::EndKept()
{
    if (--parts->keptDepth == 0) parts->kept.End(parts->batcher, parts->atlas.Generation());
}

int Painter::KeptPartsLaid() const
{
    return parts ? parts->kept.Laid() : 0;
}

std::vector<std::string> Painter::SpritesAwaited() const
{
    return parts ? parts->awaited : std::vector<std::string>{};
}

void Painter::SetDriverBusy(bool busy)
{
    driverBusy = busy;
}

void Painter::Settle()
{
    if (!parts || parts->batcher.Lost()) return;
    parts->kept.Take(parts->pictures);
    parts->atlas.Settle();
}

} // namespace tw
