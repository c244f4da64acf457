#pragma once

namespace tw {

/// A cover for the whole screen that hides a change of scene: it says when the screen is covered, and goes once told
/// that what comes next can show.
class SceneCover {
public:
    virtual ~SceneCover() = default;

    /// Begins to cover the screen.
    virtual void Init() = 0;
    virtual bool Covered() const = 0;
    virtual void Uncover() = 0;
};

} // namespace tw
