#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Texture.h"

#include <array>
#include <vector>

namespace tw {

/// Gathers a frame's quads into few draw calls. A quad joins the earliest batch of its kind that is not drawn before
/// anything that the quad overlaps; overlaps are told by a coarse grid that holds the last batch of each cell. A quad
/// that joins none starts a batch drawn right after the last that it overlaps, rather than after all of them, so that
/// what lies over it can still join a batch of its kind: a list of cards, each with a picture of its own under its
/// label, then takes a draw call for each picture and two for all the rest.
class Batcher {
public:
    /// The side of a cell, in pixels.
    static constexpr int CELL = 8;

    struct Corner {
        /// In pixels.
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        glm::u8vec4 color;

        bool operator==(const Corner&) const = default;
    };

    using Quad = std::array<Corner, 4>;

    /// What quads must share to be drawn together. Without a texture they take a cheaper shader.
    struct Kind {
        Texture* texture = nullptr;
        bool blended = true;
        /// Whether the nearest texel is what filtering would give at every pixel, as where each pixel's centre falls
        /// on a texel's centre. A software renderer reads such a texture much faster. It does not part batches.
        bool nearest = false;

        bool SharesBatch(const Kind& other) const { return texture == other.texture && blended == other.blended; }
        bool operator==(const Kind&) const = default;
    };

    /// A quad as Add takes it.
    struct Item {
        Kind kind;
        Quad quad;
        Rect bounds;

        bool operator==(const Item&) const = default;
    };

    /// Whether the game has shut down since this was made, taking its buffers away.
    bool Lost() const { return !vertexArray; }

    void Begin(glm::ivec2 pixelSize);

    /// `bounds` is the rectangle around the quad, within the target.
    void Add(Kind kind, const Quad& quad, const Rect& bounds);

    /// Sends what Add takes to the list rather than to a batch, until it is called with none.
    void Divert(std::vector<Item>* list) { diverted = list; }

    void Draw();

    /// Of the target, as Begin was given it.
    glm::ivec2 Size() const { return size; }

private:
    /// Draws first the quads that may read the nearest texel, then the others, filtered. A quad that overlaps an
    /// earlier filtered one of its batch joins the others, so that the order holds wherever quads overlap.
    struct Batch {
        Kind kind;
        std::vector<Quad> nearest;
        std::vector<Quad> filtered;

        size_t Size() const { return nearest.size() + filtered.size(); }
    };

    void Upload();
    void UploadIndices(size_t quadCount);

    glm::ivec2 size;
    int columns = 0;
    /// Batches are told by the order in which they began, and drawn in another. A cell holds one more than the batch
    /// that is drawn last of those with a quad in it, or none.
    std::vector<uint16_t> lastBatchOfCell;
    /// One more than the last batch that holds a filtered quad in the cell, or none.
    std::vector<uint16_t> lastFilteredOfCell;
    /// Those past the count are kept for their storage.
    std::vector<Batch> batches;
    size_t batchCount = 0;
    /// The batches as they are drawn, and the place of each in that order.
    std::vector<uint16_t> order;
    std::vector<uint16_t> place;
    std::vector<Item>* diverted = nullptr;
    size_t indexedQuads = 0;
    GpuObject vertexArray{GpuObject::Kind::VERTEX_ARRAY};
    GpuObject vertexBuffer{GpuObject::Kind::BUFFER};
    GpuObject indexBuffer{GpuObject::Kind::BUFFER};
    GpuObject nearestSampler;
};

} // namespace tw
