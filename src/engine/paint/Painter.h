#pragma once

#include "engine/paint/Looks.h"
#include "engine/paint/Sprite.h"
#include "engine/paint/TextLayout.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class Texture;

/// Draws the UI: panels, sprites and text, back to front, in canvas units with the origin at the bottom left.
/// Nothing reaches the bound target before End, so other targets may be drawn into meanwhile. Keep one painter for
/// the life of the window: it holds the rasterised pictures.
class Painter {
public:
    struct State {
        /// From the units that things are given in to the canvas.
        Affine transform;
        float alpha = 1;
        /// On the canvas.
        std::optional<Rect> clip;
        bool grey = false;
        bool additive = false;
    };

    Painter();
    ~Painter();

    /// Starts a picture in which the canvas covers the whole target, and resets the state.
    void Begin(glm::ivec2 pixelSize, Vec2 canvasSize);

    /// Draws everything since Begin over what the bound target holds.
    void End();

    const State& CurrentState() const { return state; }
    void SetState(const State& value);

    /// A straight fill shortens the panel and keeps its ends round; the gradient stays where it is.
    void DrawPanel(const Rect& rect, const PanelLook& look, const Fill& fill = {});

    /// Stretches the sprite over the rectangle. An empty sprite draws nothing. False when the sprite had to be left
    /// out, since no picture of it was made yet.
    bool DrawSprite(const Sprite& sprite, const Rect& rect, const SpriteLook& look = {}, const Fill& fill = {});

    /// `origin` is where the bottom left of the layout's box goes.
    void DrawText(const TextLayout& layout, Vec2 origin, const TextLook& look = {});

    /// Shows what was drawn into a render target's texture.
    void DrawTexture(std::shared_ptr<Texture> texture, const Rect& rect, Color tint = {});

    /// What is drawn from here to EndKept is a part of the picture, such as a shelf at rest, that is kept in a texture
    /// of its own once it has come out the same in two frames, and laid over from there for as long as it does. A
    /// part that shows a render target's texture, which may change by itself, or that adds light, is always drawn
    /// afresh. `owner` tells the parts apart from one frame to the next. Parts within parts are kept with the
    /// outermost.
    void BeginKept(const void* owner);
    void EndKept();

    /// Takes the kept parts that the last picture painted into their textures, and its new small pictures into the
    /// atlas's pages. Both wait for the driver to finish what it was given, so call this before a frame draws
    /// anything; Begin does it otherwise.
    void Settle();

    /// Whether what the driver was handed before this picture is still being painted, so that the picture's new small
    /// pictures are better put on a texture of their own for the frame than written where it may still read.
    void SetDriverBusy(bool busy);

    /// How many kept parts the picture since Begin has laid over from their textures.
    int KeptPartsLaid() const;

    /// The names of the sprites that the picture since Begin had to leave out, since no picture of theirs was made yet.
    std::vector<std::string> SpritesAwaited() const;

    /// The target's pixels to one canvas unit.
    float PixelsPerUnit() const;

    /// Asks for a sprite's picture made in pieces at about that size in pixels, for a screen that may show it soon. It
    /// is made in pictures that make no other such picture, as far as their time for sprites allows, and only while
    /// the folder of pictures keeps pictures, which it then does for when it shows.
    static void Foresee(const Sprite& sprite, Vec2 shownPixels);

    /// Whether a picture foreseen is still to be made.
    static bool Foreseeing();

    /// Lets the next picture go on with what is foreseen. One that none let makes none, so that what is made ahead
    /// holds up no fight and no screen as it opens: whoever asks for pictures ahead lets each picture that may.
    static void AllowForesight();

    /// Limits the time that a picture spends on rasterising new sprites; the rest appear in the following pictures.
    /// There is no limit at first, which is what a screenshot needs.
    void SetSpriteBudget(std::optional<std::chrono::milliseconds> budget) { spriteBudget = budget; }

private:
    struct Parts;

    State state;
    std::optional<std::chrono::milliseconds> spriteBudget;
    bool driverBusy = false;
    std::unique_ptr<Parts> parts;
};

} // namespace tw
