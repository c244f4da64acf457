/*
 * Resolves sound names to recipes of the packaged catalog and asks SoundBank to make their samples
 * or let them go. A clip without a recipe is valid: its calls do nothing or give an empty name or
 * 0.
 */
#include "engine/audio/AudioClip.h"

#include "core/Assets.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundCatalog.h"
#include "engine/base/Values.h"

namespace tw {

AudioClip AudioClip::Named(std::string_view name)
{
    AudioClip clip;
    clip.recipe = SoundCatalog::Packaged().Find(name);
    if (!clip.recipe) throw AssetError("sounds", "no sound is named \"" + std::string(name) + '"');
    // A grouped sound is left to PrepareGroup, so naming it does not yet ask for its samples.
    if (clip.recipe->group.empty()) SoundBank::Prepare(*clip.recipe);
    return clip;
}

std::string_view AudioClip::Name() const
{
    return recipe ? std::string_view(recipe->name) : std::string_view();
}

void AudioClip::PrepareLong() const
{
    if (recipe) SoundBank::PrepareLong(*recipe);
}

void AudioClip::Forget() const
{
    if (recipe) SoundBank::Forget(*recipe);
}

void AudioClip::PrepareGroup(std::string_view group)
{
    for (const auto& [name, recipe] : SoundCatalog::Packaged().All())
        if (recipe.group == group) SoundBank::Prepare(recipe);
}

float AudioClip::Length() const
{
    return recipe ? recipe->length : 0;
}

void ReadValue(std::string_view text, AudioClip& clip)
{
    // Looking the name up first refuses an unknown one as a bad value, before Named could throw
    // its AssetError.
    if (!text.empty() && !SoundCatalog::Packaged().Find(text)) RefuseValue(text, "the name of a sound");
    clip = text.empty() ? AudioClip() : AudioClip::Named(text);
}

} // namespace tw
