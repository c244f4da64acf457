#include "engine/paint/Atlas.h"

#include <GLES3/gl3.h>

#include <utility>

namespace tw {

namespace {
constexpr long FRAMES_KEPT = 2;

/// With its clear frame.
constexpr int LARGE_SIDE = Atlas::MAX_SHARED_SIZE + 2;
/// Room for a frame's new glyphs and icons; what does not fit goes into the pages at once.
constexpr glm::ivec2 STAGING_SIZE{1024, 160};
constexpr long LARGE_FRAMES_KEPT = 30;
static_assert(LARGE_SIDE <= Atlas::STRIP_ROWS, "a strip holds any picture that shares a texture");

/// The picture, premultiplied, inside a clear frame of one pixel.
Bitmap Framed(const Bitmap& picture)
{
    Bitmap framed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* from = picture.At(0, y);
        uint8_t* to = framed.At(1, y + 1);
        for (int x = 0; x < picture.width; ++x, from += 4, to += 4) {
            for (int part = 0; part < 3; ++part) to[part] = uint8_t((from[part] * from[3] + UINT8_MAX / 2) / UINT8_MAX);
            to[3] = from[3];
        }
    }
    return framed;
}

/// A piece of the bound page, with its rows in the order that they were stored in.
Bitmap ReadBack(glm::ivec2 corner, glm::ivec2 size)
{
    Bitmap piece(size.x, size.y);
    glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, piece.pixels.data());
    return piece;
}
} // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const
{
    constexpr size_t PRIME = 0x100000001B3;
    auto hash = size_t(key.kind);
    for (const int number : key.numbers) hash = hash * PRIME + size_t(number);
    return hash;
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size)
{
    const int columns = target.Width();
    std::optional<size_t> best;
    int bestTop = 0;
    for (size_t first = 0; first < skyline.size() && skyline[first].left + size.x <= columns; ++first) {
        int top = 0;
        for (size_t span = first; span < skyline.size() && skyline[span].left < skyline[first].left + size.x; ++span)
            top = std::max(top, skyline[span].rows);
        if (top + size.y <= target.Height() && (!best || top < bestTop)) {
            best = first;
            bestTop = top;
        }
    }
    if (!best) return std::nullopt;

    const Span placed{skyline[*best].left, size.x, bestTop + size.y};
    const int right = placed.left + placed.width;
    auto covered = skyline.begin() + std::ptrdiff_t(*best);
    auto beyond = covered;
    while (beyond != skyline.end() && beyond->left + beyond->width <= right) ++beyond;
    if (beyond != skyline.end() && beyond->left < right) {
        beyond->width -= right - beyond->left;
        beyond->left = right;
    }
    skyline.insert(skyline.erase(covered, beyond), placed);
    // Neighbours as deep as one another are one span, which keeps the skyline short.
    for (size_t span = 1; span < skyline.size();) {
        if (skyline[span].rows == skyline[span - 1].rows) {
            skyline[span - 1].width += skyline[span].width;
            skyline.erase(skyline.begin() + std::ptrdiff_t(span));
        } else {
            ++span;
        }
    }
    used = std::max(used, placed.rows);
    return glm::ivec2(placed.left, bestTop);
}

void Atlas::Page::Clear()
{
    skyline = {{0, target.Width(), 0}};
    used = 0;
}

void Atlas::Settle()
{
    if (!staging.page) return;
    Texture* const texture = staging.page->target.ColorTexture().get();
    for (const auto& [key, framed] : staging.pictures)
        if (const auto found = entries.find(key); found != entries.end() && found->second.stamp.texture == texture)
            Store(found->second, framed);
    staging.pictures.clear();
    staging.page.reset();
}

void Atlas::BeginFrame()
{
    Settle();
    ++frame;
    if (frame % LARGE_FRAMES_KEPT == 0) {
        const size_t dropped = std::erase_if(entries, [&](const auto& entry) {
            return entry.second.ownTexture && frame - entry.second.lastShown > LARGE_FRAMES_KEPT;
        });
        generation += dropped > 0;
    }
    if (pages.size() > pageLimit) DropStalePictures();
}

const Stamp* Atlas::Find(const Key& key)
{
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    found->second.lastShown = frame;
    return &found->second.stamp;
}

const Stamp& Atlas::Add(const Key& key, const Bitmap& picture, glm::ivec2 offset)
{
    Entry& entry = entries[key] = {{.size = {picture.width, picture.height}, .offset = offset}, {}, frame};
    if (picture.pixels.empty() || std::max(picture.width, picture.height) > MAX_PICTURE_SIZE) return entry.stamp;
    Bitmap framed = Framed(picture);
    if (staging.on && !staging.page) staging.page.emplace(STAGING_SIZE.x, STAGING_SIZE.y);
    if (const auto corner = staging.on ? staging.page->Reserve({framed.width, framed.height}) : std::nullopt) {
        entry.Put(*staging.page->target.ColorTexture(), *corner, framed);
        staging.pictures.emplace_back(key, std::move(framed));
    } else {
        Store(entry, framed);
    }
    return entry.stamp;
}

Stamp Atlas::White()
{
    const Key key{Kind::WHITE, {}};
    const Stamp* stamp = Find(key);
    if (!stamp) {
        Bitmap white(2, 2);
        std::ranges::fill(white.pixels, UINT8_MAX);
        stamp = &Add(key, white);
    }
    return {stamp->texture, {stamp->uv.Center(), stamp->uv.Center()}};
}

size_t Atlas::PixelsHeld() const
{
    size_t pixels = 0;
    for (const Page& page : pages) pixels += size_t(page.target.Width()) * size_t(page.target.Height());
    return pixels;
}

void Atlas::Entry::Put(Texture& texture, glm::ivec2 at, const Bitmap& framed)
{
    corner = at;
    texture.Update(at.x, at.y, framed.width, framed.height, framed.pixels);
    const Vec2 whole(texture.Width(), texture.Height());
    const Vec2 topLeft = Vec2(at + 1) / whole;
    const Vec2 size = Vec2(stamp.size) / whole;
    stamp.texture = &texture;
    stamp.uv = {topLeft + Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

void Atlas::Store(Entry& entry, const Bitmap& framed)
{
    if (std::max(framed.width, framed.height) > LARGE_SIDE) {
        entry.ownTexture = std::make_unique<Texture>(framed.width, framed.height);
        return entry.Put(*entry.ownTexture, {0, 0}, framed);
    }
    // A page takes its memory at once, since the driver clears it, so it is as large as the lobby needs and no more. A
    // strip beyond it costs less, whether it is wanted for good or only until the next frame tidies up.
    for (size_t i = 0;; ++i) {
        Page& page =
            i < pages.size() ? pages[i] : pages.emplace_back(PAGE_SIZE.x, pages.empty() ? PAGE_SIZE.y : STRIP_ROWS);
        if (const auto corner = page.Reserve({framed.width, framed.height}))
            return entry.Put(*page.target.ColorTexture(), *corner, framed);
    }
}

// What stays is copied rather than made again, because a picture that is rendered from a model is dear.
void Atlas::DropStalePictures()
{
    ++generation;
    std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastShown > FRAMES_KEPT; });
    std::vector<std::pair<Entry*, Bitmap>> kept;
    for (Page& page : pages) {
        page.target.Draw([&] {
            for (auto& [key, entry] : entries)
                if (entry.stamp.texture == page.target.ColorTexture().get())
                    kept.emplace_back(&entry, ReadBack(entry.corner, entry.stamp.size + 2));
            // A picture that is drawn tilted or off the pixel grid reads a texel beyond its clear frame, which must
            // not show what lay there before.
            Gpu::Clear(Color::CLEAR, false);
        });
        page.Clear();
    }
    std::ranges::sort(kept, std::greater{}, [](const auto& piece) { return piece.second.height; });
    for (const auto& [entry, framed] : kept) Store(*entry, framed);
    while (pages.size() > 1 && pages.back().used == 0) pages.pop_back();

    const bool crowded = pages.back().used > pages.back().target.Height() / 2;
    pageLimit = pages.size() + crowded;
}

} // namespace tw
