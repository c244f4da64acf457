#pragma once

#include "engine/motion/Track.h"

namespace tw {

/// The tracks that an element of a template gives, as its own attributes and as those of its <Track> children.
struct Clip {
    /// The attributes that make up a clip on the element itself: "time", "ease", "target" and the standard tracks.
    static const std::vector<std::string_view>& AttributeNames();

    /// The tracks are for `node` unless a `target` says otherwise. Throws AssetError with the file and line.
    static Clip Read(const XmlElement& element, Node& node, Ease ease);

    Clip CopiedBy(const CopyMap& map) const;

    /// The element's `time`, or without one the time of the last key.
    float duration = 0;
    std::vector<Track> tracks;
};

} // namespace tw
