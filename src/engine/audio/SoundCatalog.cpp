/*
 * Builds the recipes from XML in two passes, all patches before the first sound, so a sound may
 * name a patch that stands further down or in a later file. The map is not changed after that, so
 * a pointer from Find holds as long as the catalog does.
 */
#include "engine/audio/SoundCatalog.h"

#include "core/Assets.h"
#include "engine/audio/SoundReader.h"

namespace tw {

const SoundCatalog& SoundCatalog::Packaged()
{
    // Should loading throw, the static stays uninitialised and the next call tries again.
    static const SoundCatalog catalog = [] {
        std::vector<XmlElement> files;
        for (const std::string& path : Assets::List("sounds", ".xml")) files.push_back(XmlElement::Load(path));
        return SoundCatalog(files);
    }();
    return catalog;
}

SoundCatalog::SoundCatalog(std::span<const XmlElement> files)
{
    // Needed only while reading: the notes share ownership of their patches, which thus outlive
    // this map.
    Patches patches;
    std::vector<const XmlElement*> sounds;
    for (const XmlElement& file : files) {
        for (const XmlElement& element : file.children) {
            if (element.tag == "Sound")
                sounds.push_back(&element);
            else if (element.tag != "Patch")
                element.Fail("expected a Patch or a Sound");
            else if (!patches.emplace(element.Require("name"), ReadPatch(element)).second)
                element.Fail("another patch has this name");
        }
    }
    for (const XmlElement* sound : sounds)
        if (!recipes.emplace(sound->Require("name"), ReadSound(*sound, patches)).second)
            sound->Fail("another sound has this name");
}

const SoundRecipe* SoundCatalog::Find(std::string_view name) const
{
    const auto found = recipes.find(name);
    return found == recipes.end() ? nullptr : &found->second;
}

} // namespace tw
