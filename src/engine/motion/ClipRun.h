#pragma once

#include "engine/motion/Clip.h"
#include "engine/motion/TweenRun.h"

namespace tw {

/// A tween that plays a clip, from the values that the properties have when it first shows.
class ClipRun final : public TweenRun {
public:
    ClipRun(const Object& owner, Clip clip) : TweenRun(owner, clip.duration), tracks(std::move(clip.tracks)) {}

    /// Shows the first keys without starting, so that nothing waits for its entrance in its final place.
    void ShowStart() { Show(0, {.backwards = true}); }

private:
    void Show(float seconds, Motion motion) override;

    std::vector<Track> tracks;
    std::vector<Vec4> startValues;
};

} // namespace tw
