#pragma once

#include <string_view>

namespace tw {

struct SoundRecipe;

/// Names one of the sounds of assets/sounds, or none. Cheap to copy, and good for the life of the process.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::nullptr_t) {}

    /// Throws AssetError when no sound has that name, also on a machine without sound.
    static AudioClip Named(std::string_view name);

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// Empty for no clip.
    std::string_view Name() const;

    /// Seconds; 0 for no clip. An ambience rings on after this, so that starting it again then leaves no gap.
    float Length() const;

    /// Starts making a long sound ahead of its playing; a short one is made ahead anyway, unless it is in a group.
    void PrepareLong() const;

    /// Lets the samples go once no voice plays them, for a sound that is not to be heard again soon.
    void Forget() const;

    /// Starts making the short sounds of the group ahead of their playing, such as a fight's when a cast begins.
    static void PrepareGroup(std::string_view group);

private:
    friend class Playback;

    const SoundRecipe* recipe = nullptr;
};

/// A sound's name; an empty text is no clip.
void ReadValue(std::string_view text, AudioClip& clip);

} // namespace tw
