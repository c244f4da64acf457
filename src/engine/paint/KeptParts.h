#pragma once

#include "engine/gfx/RenderTarget.h"
#include "engine/paint/Batcher.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace tw {

/// Parts of the UI's picture that stay the same from frame to frame, such as a shelf at rest. Once a part has come out
/// the same in two frames, it is painted into a texture of its own, and laid over from there in place of its quads
/// for as long as it stays so.
///
/// A software renderer waits for everything that was handed over before it when a draw reads a texture that it may
/// still be painting, and goes on doing so until it reuses the memory of the part that painted it. So a part is
/// painted into a scratch target and read back into a plain texture before the next frame draws anything, when there
/// is nothing to wait for.
class KeptParts {
public:
    /// Sends the batcher's quads to the part until End. `owner` tells the parts apart from one frame to the next.
    void Begin(Batcher& batcher, const void* owner, long frame);

    /// The part being drawn is to be drawn afresh in every frame: it shows a texture that may change by itself, or
    /// light that adds to what lies behind it, which drawn beneath a translucent quad over a bright background would
    /// not be cut off at white as it is on the screen.
    void DrawAfresh();

    /// Gives the batcher the part's quads, or the pieces of its texture in their place.
    void End(Batcher& batcher, long atlasGeneration);

    bool Keeping() const { return keeping != nullptr; }

    /// Paints a part that has stayed the same into the scratch target. Call it before the batcher draws.
    void Paint(glm::ivec2 frameSize);

    /// Takes what Paint painted into the part's texture, and lets go of the parts that were not drawn for a while.
    void Take(long frame);

    /// How many parts have been laid over from their textures since Take.
    int Laid() const { return laid; }

private:
    struct Part {
        /// What it drew in the latest frame that differed from the one before, and in this one.
        std::vector<Batcher::Item> latest;
        std::vector<Batcher::Item> current;
        long atlasGeneration = -1;
        long lastDrawn = 0;
        /// It is to be drawn afresh in every frame.
        bool live = false;
        /// Whether `texture` holds `latest`.
        bool ready = false;
        std::unique_ptr<Texture> texture;
        /// In the frame's pixels: the texture's bottom left corner, and the pieces that something was drawn into.
        glm::ivec2 corner{0};
        std::vector<Rect> pieces;
    };

    void Lay(Batcher& batcher, const Part& part);

    std::unordered_map<const void*, Part> parts;
    Part* keeping = nullptr;
    const void* keepingOwner = nullptr;
    /// A part that came out the same twice and waits to be painted, and the one that the scratch holds.
    const void* toPaint = nullptr;
    const void* painted = nullptr;
    std::optional<RenderTarget> scratch;
    Batcher scratchBatcher;
    int laid = 0;
};

} // namespace tw
