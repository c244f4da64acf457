#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Bitmap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tw {

/// A picture for the UI: a cheap handle, empty by default. Its pixels are made when it is drawn, at the size shown.
class Sprite {
public:
    /// Makes the picture at a size in pixels, which has the proportions of the native size. It may draw.
    using Renderer = std::function<Bitmap(glm::ivec2 pixels)>;

    /// Does the next piece of the work on a picture, and gives the picture with the last one.
    using Step = std::function<std::optional<Bitmap>()>;
    /// Makes a picture in pieces, so that a costly one can be spread over several frames.
    using StepwiseRenderer = std::function<Step(glm::ivec2 pixels)>;

    Sprite() = default;

    /// The registered sprite or the file of assets/icons with that name; empty when there is none.
    static Sprite Find(std::string_view name);

    /// The same, but throws AssetError when there is none.
    static Sprite Named(std::string_view name);

    /// The picture in a PNG or JPEG file's bytes; empty when they hold neither.
    static Sprite Decode(std::string_view bytes);

    /// Makes a picture findable by name until shutdown.
    static Sprite Register(std::string_view name, Vec2 nativeSize, Renderer render);
    static Sprite RegisterStepwise(std::string_view name, Vec2 nativeSize, StepwiseRenderer render);

    /// Whether its picture is made in pieces, which hold what it is made from until the last one.
    bool TakesSteps() const;

    /// Whether its picture is made on another thread, which costs the one that asks for it next to nothing meanwhile.
    bool MadeAside() const;

    /// Empty for an empty sprite and for a decoded one.
    const std::string& Name() const;

    /// In canvas units; zero for an empty sprite.
    Vec2 NativeSize() const;

    /// The picture at about that size. The sprite must not be empty.
    Bitmap Render(glm::ivec2 pixels) const;

    /// The same, one piece of work at a time: call the step until it gives the picture.
    Step Start(glm::ivec2 pixels) const;

    /// A number that no other picture ever has; 0 for an empty sprite.
    uint32_t Id() const;

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

private:
    struct Source;

    enum class Making { AT_ONCE, IN_STEPS, ASIDE };

    Sprite(std::string_view name, Vec2 nativeSize, StepwiseRenderer render, Making making, Renderer atOnce = {});

    std::shared_ptr<const Source> source;
};

/// A sprite's name, or nothing for the empty sprite.
void ReadValue(std::string_view text, Sprite& value);

} // namespace tw
