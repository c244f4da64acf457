#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace tw {

class FieldInfo;

/// Something about a node that can be animated, as up to four numbers; docs/motion.md lists the names. Once its node
/// is gone it reads as zero and ignores what it is given.
class Property {
public:
    /// One of the standard properties, or a field of numbers that the node or one of its behaviours declares.
    /// Throws std::invalid_argument when there is neither.
    Property(Node& node, std::string_view name);

    static std::vector<std::string_view> StandardNames();

    Vec4 Get() const;
    void Set(Vec4 value) const;

    /// A value as a template writes it for this property.
    Vec4 Parse(std::string_view text) const;

    /// Whether it is either on or off, with nothing in between.
    bool IsSwitch() const;

    /// The value for this property that looks like `value` and is nearest to `other`: for angles, give or take turns.
    Vec4 Nearest(Vec4 value, Vec4 other) const;

    /// The same property in a copy of the subtree.
    Property CopiedBy(const CopyMap& map) const;

    bool operator==(const Property&) const = default;

    struct Standard;

private:
    Ref<Component> target;
    const Standard* standard = nullptr;
    const FieldInfo* field = nullptr;
};

} // namespace tw
