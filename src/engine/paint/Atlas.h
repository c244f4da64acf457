#pragma once

#include "engine/gfx/RenderTarget.h"

#include <array>
#include <deque>
#include <unordered_map>

namespace tw {

/// A premultiplied picture on a texture.
struct Stamp {
    /// None for a picture without pixels.
    Texture* texture = nullptr;
    /// `min` belongs to the picture's bottom left corner and `max` to its top right.
    Rect uv;
    glm::ivec2 size;
    /// For a glyph: from the pen to the bottom left corner.
    glm::ivec2 offset;
};

/// Keeps small pictures on a few textures, each with a clear pixel all round it: one large page, and strips after it
/// for a screen that needs more. When it outgrows its pages it keeps only what was shown lately, so its memory follows
/// what one screen needs. A large picture has a texture to itself, which goes soon after it was last shown.
class Atlas {
public:
    static constexpr glm::ivec2 PAGE_SIZE{2048, 704};
    /// Tall enough for any picture that does not get a texture of its own.
    static constexpr int STRIP_ROWS = 320;
    static constexpr int MAX_PICTURE_SIZE = 2046;
    /// The largest picture that shares a page or a strip with others rather than having a texture of its own.
    static constexpr int MAX_SHARED_SIZE = 298;

    enum class Kind { WHITE, SPRITE, GLYPH, PANEL };

    /// Whatever tells one picture of a kind from another.
    struct Key {
        Kind kind;
        std::array<int, 5> numbers;

        bool operator==(const Key&) const = default;
    };

    /// Stamps stay valid until the next call of this.
    void BeginFrame();

    /// Moves the small pictures added since the last call into the pages, which changes their stamps. A software
    /// renderer waits for all that it was handed when a texture that it has drawn from is written, so they go on a
    /// fresh texture of their own at first, and into the pages before the next frame hands anything over, when there
    /// is nothing to wait for. BeginFrame does it otherwise.
    void Settle();

    /// Whether new small pictures go on a texture of their own until Settle, which is worth it only while the driver
    /// has something to paint.
    void StageNewPictures(bool on) { staging.on = on; }

    const Stamp* Find(const Key& key);

    /// Takes a picture with straight alpha. One beyond MAX_PICTURE_SIZE is kept as empty.
    const Stamp& Add(const Key& key, const Bitmap& picture, glm::ivec2 offset = {});

    /// A stamp that is opaque white wherever it is sampled.
    Stamp White();

    /// Of the pages and strips, which take most of its memory.
    size_t PixelsHeld() const;

    /// Changes whenever pictures are moved or dropped, after which another may lie where one lay before.
    long Generation() const { return generation; }

private:
    /// Columns of a page, and the rows that pictures take in them from the top.
    struct Span {
        int left;
        int width;
        int rows;
    };

    /// Pictures of many sizes, glyphs beside icons, are packed closely: each goes where it leaves the columns that it
    /// lies over least deep, so that a page holds what a screen needs rather than the strips after it.
    struct Page {
        Page(int columns, int rows) : target(columns, rows, false) { Clear(); }

        RenderTarget target;
        /// From the left edge to the right.
        std::vector<Span> skyline;
        /// The most rows that any of the columns has taken.
        int used = 0;

        std::optional<glm::ivec2> Reserve(glm::ivec2 size);
        void Clear();
    };

    struct Entry {
        Stamp stamp;
        /// Of the clear frame around the picture.
        glm::ivec2 corner;
        long lastShown = 0;
        std::unique_ptr<Texture> ownTexture;

        void Put(Texture& texture, glm::ivec2 at, const Bitmap& framed);
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    void Store(Entry& entry, const Bitmap& framed);
    void DropStalePictures();

    std::deque<Page> pages;
    /// The pictures added since Settle, and the texture that they are on meanwhile.
    struct Staging {
        bool on = false;
        std::optional<Page> page;
        std::vector<std::pair<Key, Bitmap>> pictures;
    } staging;
    std::unordered_map<Key, Entry, KeyHash> entries;
    size_t pageLimit = 1;
    long frame = 0;
    long generation = 0;
};

} // namespace tw
