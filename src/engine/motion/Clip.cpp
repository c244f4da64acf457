/*
 * Builds a clip from a template element and can make a copy of it for copied nodes. Read takes the
 * duration from `time`, gathers tracks from the element and its nested Track children, and then
 * stretches the duration to the last key if no `time` was written.
 */
#include "engine/motion/Clip.h"

#include "engine/markup/TemplateScope.h"

namespace tw {

namespace {
Track ReadTrack(Node& node, std::string_view name, std::string_view text, float seconds, Ease ease)
{
    if (name == "punch") return Track::Punch(node, ParseValue<float>(text), seconds);
    if (name == "shake") return Track::Shake(node, ParseValue<float>(text), seconds);
    return Track::Parse(Property(node, name), text, seconds, ease);
}

void ReadTracks(const XmlElement& element, Node& around, Ease ease, Clip& clip)
{
    const bool isTrack = element.tag == "Track";
    Node* node = &around;
    if (const auto target = element.Find("target")) {
        if (!target->starts_with('#')) element.Fail("target: write a node of this template as #name");
        // The name is looked up from the surrounding node, and the result also becomes the default
        // for nested tracks.
        ReadingAttribute(element, "target", [&] { node = &TemplateScope(around).FindNode(*target); });
    }
    ease = ReadAttribute(element, "ease", ease);
    for (const auto& [name, text] : element.attributes) {
        if (name == "target" || name == "ease" || (name == "time" && !isTrack)) continue;
        // Other elements carry attributes that have nothing to do with motion, so unknown names
        // are passed over there; on a Track each remaining name is read as a track.
        if (!isTrack && std::ranges::count(Clip::AttributeNames(), name) == 0) continue;
        ReadingAttribute(element, name,
                         [&] { clip.tracks.push_back(ReadTrack(*node, name, text, clip.duration, ease)); });
    }
    for (const XmlElement& child : element.children)
        if (child.tag == "Track") ReadTracks(child, *node, ease, clip);
}
} // namespace

const std::vector<std::string_view>& Clip::AttributeNames()
{
    static const auto names = [] {
        std::vector<std::string_view> all = Property::StandardNames();
        all.insert(all.end(), {"punch", "shake", "time", "ease", "target"});
        return all;
    }();
    return names;
}

Clip Clip::Read(const XmlElement& element, Node& node, Ease ease)
{
    Clip clip{ReadAttribute(element, "time", 0.0f)};
    if (clip.duration < 0) element.Fail("time: it cannot be negative");
    ReadTracks(element, node, ease, clip);
    for (const Track& track : clip.tracks) {
        const float end = track.keys->back().time;
        // With `time` at 0.5, a key at 0.8 is an error; without it the clip lasts 0.8.
        if (end > clip.duration && element.Find("time")) element.Fail("a key lies beyond the time");
        clip.duration = std::max(clip.duration, end);
    }
    return clip;
}

Clip Clip::CopiedBy(const CopyMap& map) const
{
    Clip copy = *this;
    for (Track& track : copy.tracks) track.property = track.property.CopiedBy(map);
    return copy;
}

} // namespace tw
