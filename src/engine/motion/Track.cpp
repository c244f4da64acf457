/*
 * Makes the keys of a track, from text or for a punch or a shake, and works out the value between
 * them. A key is a fixed amount plus a share of the start value, so the same keys can serve any
 * start. Parsing leaves missing times open until all keys are read and then fills them in. At
 * relies on there being at least one key and on their order in time.
 */
#include "engine/motion/Track.h"

#include "engine/base/Values.h"

namespace tw {

namespace {
using Keys = std::vector<Track::Key>;

// Cannot be mistaken for a given time, since ParseKey refuses negative ones.
constexpr float UNTIMED = -1;

Track::Key ParseKey(const Property& property, std::string_view text, Ease ease)
{
    // A switch jumps at its key unless the key names another ease. "0.5: ~10 OUT_QUAD" gives the
    // time 0.5, the ease OUT_QUAD, an amount of 10 and a share of 1.
    Track::Key key{UNTIMED, Vec4(0), 0, property.IsSwitch() ? Ease::STEP : ease};
    if (const size_t colon = text.find(':'); colon != text.npos) {
        key.time = ParseValue<float>(Trim(text.substr(0, colon)));
        if (key.time < 0) RefuseValue(text, "a key: its time is negative");
        text.remove_prefix(colon + 1);
    }
    text = Trim(text);
    // The text is trimmed, so a character always follows the last blank.
    const size_t blank = text.rfind(' ');
    // A number would pass for the member with that number.
    if (blank != text.npos && std::isupper(static_cast<unsigned char>(text[blank + 1]))) {
        key.ease = ParseValue<Ease>(text.substr(blank + 1));
        text = Trim(text.substr(0, blank));
    }
    // "~" alone is the start value itself, and "~10" is 10 more than it.
    if (text.starts_with('~')) {
        key.startShare = 1;
        text = Trim(text.substr(1));
        if (text.empty()) return key;
    }
    key.amount = property.Parse(text);
    return key;
}

/// Spreads the keys without a time evenly between those that have one.
void SpreadTimes(Keys& keys, float seconds)
{
    // The order matters for a single key without a time: it is first and last at once and gets 0,
    // so a lone switch acts immediately.
    if (keys.front().time == UNTIMED) keys.front().time = 0;
    if (keys.back().time == UNTIMED) keys.back().time = seconds;
    for (size_t last = 0, next = 1; next < keys.size(); ++next) {
        if (keys[next].time == UNTIMED) continue;
        if (keys[next].time < keys[last].time) throw std::invalid_argument("the keys are not in the order of time");
        // With times 0, none, none, 0.6 the two between get 0.2 and 0.4. The last key has a time
        // by now, so none is left open.
        for (size_t i = last + 1; i < next; ++i)
            keys[i].time = Lerp(keys[last].time, keys[next].time, float(i - last) / float(next - last));
        last = next;
    }
}

Track::Key AtStartValue(float time)
{
    return {time, Vec4(0), 1, Ease::IN_OUT_SINE};
}
} // namespace

Track Track::Parse(const Property& property, std::string_view text, float seconds, Ease ease)
{
    Keys keys;
    for (const std::string_view key : Split(text, ',')) keys.push_back(ParseKey(property, key, ease));
    // "10" over one second becomes the start value at 0 and 10 at 1. This is decided before the
    // times are spread, while a missing one can still be told.
    const bool goesFromStart =
        keys.front().time > 0 || (keys.size() == 1 && keys[0].time == UNTIMED && !property.IsSwitch());
    if (goesFromStart) keys.insert(keys.begin(), AtStartValue(0));
    SpreadTimes(keys, seconds);
    return {property, std::make_shared<Keys>(std::move(keys))};
}

// Works in multiples of the start scale: a strength of 0.2 goes from 1 to 1.2, back past it to
// 0.94, and ends at 1.
Track Track::Punch(Node& node, float strength, float seconds)
{
    constexpr float REBOUND = 0.3f;
    const Keys keys{AtStartValue(0),
                    {seconds * 0.25f, Vec4(0), 1 + strength, Ease::OUT_QUAD},
                    {seconds * 0.65f, Vec4(0), 1 - strength * REBOUND, Ease::IN_OUT_SINE},
                    AtStartValue(seconds)};
    return {Property(node, "scale"), std::make_shared<Keys>(keys)};
}

// The directions are fixed, so that a shake takes nothing from the game's source of chance.
Track Track::Shake(Node& node, float distance, float seconds)
{
    constexpr float JOLTS_PER_SECOND = 25;
    constexpr float GOLDEN_ANGLE = 2.39996f;
    // At least two, so that even the shortest shake has one key away from the start.
    const int jolts = std::max(int(seconds * JOLTS_PER_SECOND), 2);
    Keys keys{AtStartValue(0)};
    for (int i = 1; i < jolts; ++i) {
        const float share = float(i) / float(jolts);
        const float angle = float(i) * GOLDEN_ANGLE;
        // The distance shrinks evenly towards the end, and the golden angle keeps successive jolts
        // from pointing the same way.
        const Vec4 offset = Vec4(std::cos(angle), std::sin(angle), 0, 0) * distance * (1 - share);
        keys.push_back({seconds * share, offset, 1, Ease::IN_OUT_SINE});
    }
    keys.push_back(AtStartValue(seconds));
    return {Property(node, "pos"), std::make_shared<Keys>(std::move(keys))};
}

// Pose measures such a track from the value at rest, so a shake that interrupts another does not
// drift away from it.
bool Track::IsOffset() const
{
    return std::ranges::all_of(*keys, [](const Key& key) { return key.startShare != 0; });
}

Vec4 Track::At(float time, Vec4 start) const
{
    const auto value = [&](const Key& key) { return key.amount + start * key.startShare; };
    // Finds the first key after `time`, so a key counts as reached at its exact time, and of two
    // at the same time the later wins. Outside the keys the first or last value holds. In between,
    // the two times always differ, so the share below is well defined.
    const auto next = std::ranges::upper_bound(*keys, time, {}, &Key::time);
    if (next == keys->begin()) return value(*next);
    const Key& last = next[-1];
    if (next == keys->end()) return value(last);
    return glm::mix(value(last), value(*next), Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

} // namespace tw
