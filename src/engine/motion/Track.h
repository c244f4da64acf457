#pragma once

#include "engine/motion/Ease.h"
#include "engine/motion/Property.h"

#include <memory>

namespace tw {

/// The course of one property over time. Copies share their keys.
struct Track {
    struct Key {
        float time;
        /// The value is `amount` plus the property's value at the start times `startShare`.
        Vec4 amount;
        float startShare;
        /// Of the way to this key.
        Ease ease;
    };

    /// The keys of "[time:] value [EASE], ..."; docs/motion.md has the rules. Throws std::invalid_argument.
    static Track Parse(const Property& property, std::string_view text, float seconds, Ease ease);

    static Track Punch(Node& node, float strength, float seconds);
    static Track Shake(Node& node, float distance, float seconds);

    /// The value at that time, for a property that had the value `start` before.
    Vec4 At(float time, Vec4 start) const;

    /// Whether every key is measured from the value at the start.
    bool IsOffset() const;

    Property property;
    std::shared_ptr<const std::vector<Key>> keys;
};

} // namespace tw
