#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/base/Xml.h"

#include <map>
#include <span>

namespace tw {

/// Recipes by name.
class SoundCatalog {
public:
    /// The sounds of assets/sounds, read on first use.
    static const SoundCatalog& Packaged();

    /// From the files' root elements; a sound may use the patches of any of them. Throws AssetError.
    explicit SoundCatalog(std::span<const XmlElement> files);

    const SoundRecipe* Find(std::string_view name) const;
    const std::map<std::string, SoundRecipe, std::less<>>& All() const { return recipes; }

private:
    std::map<std::string, SoundRecipe, std::less<>> recipes;
};

} // namespace tw
