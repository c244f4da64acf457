#pragma once

#include "art/fish/FishRecipe.h"
#include "core/Strings.h"
#include "engine/base/Xml.h"

namespace tw {

/// Turns a <Fish> element into a recipe by laying it over its body plan. Every fault is an AssetError that names the
/// file and line where the faulty text stands.
class RecipeReader {
public:
    /// Takes the root element that lists the fin shapes and the plans.
    explicit RecipeReader(const XmlElement& library);

    FishRecipe Read(const XmlElement& species) const;

private:
    /// The element's plans, most general first, and then the element itself.
    std::vector<const XmlElement*> Lineage(const XmlElement& element) const;

    StringMap<XmlElement> finShapes;
    StringMap<XmlElement> plans;
};

} // namespace tw
