#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/markup/Template.h"

#include <string_view>

namespace tw {

class AudioSource;

/// Building copies of templates, taking them down again, and playing the interface's sounds.
namespace UITools {

/// The template that a resource path ends in: "UI/Popup/Gift.xml" and "Gift" name the same one. Null when there is
/// none.
Node* LoadTemplate(std::string_view path);

/// A copy of the template as the parent's last child: at its origin, with scale 1 and on its layer.
Node& AddObject(Node& parent, const Node& original);

/// The same for a behaviour of a template; gives the copy's behaviour.
template <std::derived_from<Component> T>
    requires(!std::same_as<T, Node>)
T& AddObject(Node& parent, const T& original)
{
    return *AddObject(parent, original.GetNode()).template Get<T>();
}

/// Takes the node from its parent at once, and frees it at the end of the frame. Null is ignored.
void Destroy(Node* node);
void DestroyChildren(Node& parent);

/// Of the node and everything below it.
void SetLayer(Node& node, int layer);

/// The "Sound" preference, read once.
float SoundVolume();

/// Plays the clip once, and gives the source that all these sounds share. Null when nothing plays: there is no clip, it
/// would be inaudible, or the last request, less than a tenth of a second ago, was for the same clip.
AudioSource* PlayClip(AudioClip clip, float volume = 1, float pitch = 1);

} // namespace UITools

} // namespace tw
