/*
 * Replaces parts of the picture that stay the same by textures of them. Between Begin and End a
 * part's quads are diverted into a list, which End compares with the one before. A changed part is
 * drawn quad by quad; once it repeats, Paint draws it into a scratch target and Take copies that
 * into its texture, after which End lays the texture instead. Take must run after Paint and before
 * the next parts begin, since it marks the part ready without comparing again.
 */
#include "engine/paint/KeptParts.h"

#include <GLES3/gl3.h>

#include <utility>

namespace tw {

namespace {
/// A part is laid over in pieces of this many pixels a side, joined along rows, wherever something was drawn.
constexpr int CELL = 32;
/// A part that has not been drawn for this many frames, as behind a screen, lets its texture go.
constexpr long FRAMES_UNSEEN = 3;
} // namespace

void KeptParts::Begin(Batcher& batcher, const void* owner, long frame)
{
    Part& part = parts[owner];
    part.current.clear();
    part.live = false;
    part.lastDrawn = frame;
    keeping = &part;
    keepingOwner = owner;
    batcher.Divert(&part.current);
}

void KeptParts::DrawAfresh()
{
    if (keeping) keeping->live = true;
}

void KeptParts::End(Batcher& batcher, long atlasGeneration)
{
    // The diversion has to end first, or the quads added below would go back into the list being
    // walked.
    batcher.Divert(nullptr);
    // Needs a Begin before it, as the open part is used without a check.
    Part& part = *std::exchange(keeping, nullptr);
    // Equal quads count as the same picture only while the atlas keeps its generation.
    const bool same = !part.live && part.current == part.latest && part.atlasGeneration == atlasGeneration;
    if (same && part.ready) return Lay(batcher, part);

    for (const Batcher::Item& item : part.current) batcher.Add(item.kind, item.quad, item.bounds);
    if (part.live) {
        part.texture.reset();
        part.ready = false;
        // Forgetting the list means that a part with quads must repeat itself again before it is
        // painted.
        part.latest.clear();
    } else if (!same) {
        // Swapping keeps the storage of both lists for later frames.
        std::swap(part.latest, part.current);
        part.atlasGeneration = atlasGeneration;
        part.ready = false;
    } else if (!toPaint) {
        // One a frame, since they share the scratch target.
        toPaint = keepingOwner;
    }
}

void KeptParts::Lay(Batcher& batcher, const Part& part)
{
    ++laid;
    // A ready part without a texture showed nothing when it was painted.
    if (!part.texture) return;
    Texture* const texture = part.texture.get();
    const Vec2 size(texture->Width(), texture->Height());
    const Vec2 corner(part.corner);
    constexpr glm::u8vec4 WHITE{UINT8_MAX};
    for (const Rect& piece : part.pieces) {
        const Rect uv{(piece.min - corner) / size, (piece.max - corner) / size};
        const Batcher::Quad quad{{{piece.min, uv.min, WHITE},
                                  {{piece.max.x, piece.min.y}, {uv.max.x, uv.min.y}, WHITE},
                                  {piece.max, uv.max, WHITE},
                                  {{piece.min.x, piece.max.y}, {uv.min.x, uv.max.y}, WHITE}}};
        // Pieces lie on whole pixels, one texel to each, so the nearest texel is exact.
        batcher.Add({.texture = texture, .nearest = true}, quad, piece);
    }
}

void KeptParts::Paint(glm::ivec2 frameSize)
{
    const auto found = parts.find(std::exchange(toPaint, nullptr));
    if (found == parts.end()) return;
    Part& part = found->second;

    // Starts inside out, so that an empty list leaves it empty.
    Rect bounds{Vec2(frameSize), Vec2(0)};
    for (const Batcher::Item& item : part.latest)
        bounds = {glm::min(bounds.min, item.bounds.min), glm::max(bounds.max, item.bounds.max)};
    bounds = bounds.Intersection({{0, 0}, Vec2(frameSize)});
    part.pieces.clear();
    if (bounds.Empty()) {
        // Nothing shows, which the part now stands for.
        part.texture.reset();
        part.ready = true;
        return;
    }
    // Widened to whole pixels: an extent from 10.4 to 50.2 gives a corner at 10 and a size of 41.
    const glm::ivec2 corner = glm::floor(bounds.min);
    const glm::ivec2 size = glm::ivec2(glm::ceil(bounds.max)) - corner;
    if (!scratch || scratch->Width() != size.x || scratch->Height() != size.y) scratch.emplace(size.x, size.y, false);
    part.corner = corner;

    scratchBatcher.Begin(size);
    const Vec2 shift(corner);
    const glm::ivec2 cells = (size + CELL - 1) / CELL;
    std::vector<bool> used(size_t(cells.x) * size_t(cells.y));
    // Works on a copy, because End still compares the list in the frame's own coordinates.
    for (Batcher::Item item : part.latest) {
        for (Batcher::Corner& point : item.quad) point.position -= shift;
        item.bounds = {item.bounds.min - shift, item.bounds.max - shift};
        scratchBatcher.Add(item.kind, item.quad, item.bounds);
        const Rect inside = item.bounds.Intersection({{0, 0}, Vec2(size)});
        if (inside.Empty()) continue;
        const glm::ivec2 first = glm::ivec2(inside.min) / CELL;
        // A quad that ends at 64 reaches pixel 63 and so cell 1; without the subtraction it would
        // mark cell 2 as well.
        const glm::ivec2 last = glm::ivec2(glm::ceil(inside.max) - 1.0f) / CELL;
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x) used[size_t(y * cells.x + x)] = true;
    }
    scratch->Draw([&] {
        // Starts fully clear, so that what the part leaves open still shows what lies beneath.
        Gpu::Clear(Color{0, 0, 0, 0}, false);
        scratchBatcher.Draw();
    });
    painted = found->first;

    for (int y = 0; y < cells.y; ++y) {
        for (int x = 0; x < cells.x;) {
            if (!used[size_t(y * cells.x + x)]) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < cells.x && used[size_t(y * cells.x + x)]) ++x;
            const glm::ivec2 low = glm::ivec2(from, y) * CELL;
            // The last cells may stick out: at a width of 80, a run over cells 1 and 2 ends at 80
            // rather than 96.
            const glm::ivec2 high = glm::min(glm::ivec2(x, y + 1) * CELL, size);
            part.pieces.push_back({Vec2(corner + low), Vec2(corner + high)});
        }
    }
}

void KeptParts::Take(long frame)
{
    // A picture given up halfway may have left a part open, or one chosen to be painted.
    keeping = nullptr;
    toPaint = nullptr;
    laid = 0;
    // The owner is looked up again rather than kept as a pointer to its part, and nothing is read
    // back if Paint drew nothing.
    if (const auto found = parts.find(std::exchange(painted, nullptr)); found != parts.end()) {
        Part& part = found->second;
        const int width = scratch->Width();
        const int height = scratch->Height();
        std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
        scratch->Draw([&] {
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        });
        if (!part.texture || part.texture->Width() != width || part.texture->Height() != height)
            part.texture = std::make_unique<Texture>(width, height);
        part.texture->Update(0, 0, width, height, pixels);
        part.ready = true;
    }
    // Parts are seldom painted, and the memory is worth more meanwhile.
    scratch.reset();
    // A part last drawn in frame 10 stays through frame 13 and goes in frame 14. No part is open
    // at this point, so no pointer to an erased one remains in use.
    std::erase_if(parts, [&](const auto& entry) { return frame - entry.second.lastDrawn > FRAMES_UNSEEN; });
}

} // namespace tw
