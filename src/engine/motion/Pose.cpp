#include "engine/motion/Pose.h"

namespace tw {

void Pose::Begin(const Clip& clip)
{
    ++revision;
    for (Channel& channel : channels) {
        channel.start = channel.property.Get();
        channel.track = nullptr;
    }
    for (const Track& track : clip.tracks) {
        auto channel = std::ranges::find(channels, track.property, &Channel::property);
        if (channel == channels.end())
            channel = channels.insert(channel, {track.property, track.property.Get(), track.property.Get()});
        channel->track = &track;
    }
    // Returns to rest come first and the tracks in their order, so that of two on the same value the later wins.
    std::ranges::sort(channels, {}, &Channel::track);
}

void Pose::Show(float time, float weight)
{
    // Showing or hiding a node runs other code, which may begin another clip.
    const int began = revision;
    for (size_t i = 0; i < channels.size(); ++i) {
        const auto [property, rest, start, track] = channels[i];
        Vec4 value = track ? track->At(time, track->IsOffset() ? rest : start) : rest;
        if (weight < 1 && !property.IsSwitch()) value = glm::mix(property.Nearest(start, value), value, weight);
        property.Set(value);
        if (revision != began) return;
    }
    if (weight >= 1) std::erase_if(channels, [](const Channel& channel) { return !channel.track; });
}

} // namespace tw
