#pragma once

#include "engine/audio/SoundRecipe.h"
#include "engine/base/Xml.h"

// Turns the elements of a recipe file into data. Both throw AssetError, with the file and line.
namespace tw {

using Patches = StringMap<std::shared_ptr<const Patch>>;

std::shared_ptr<const Patch> ReadPatch(const XmlElement& element);
SoundRecipe ReadSound(const XmlElement& element, const Patches& patches);

} // namespace tw
