/*
 * Reads and writes one animatable value of a node as a Vec4, whatever its own type is. The
 * constructor looks the name up in a table of standard properties and then among the number fields
 * of the node's components, and leaves exactly one of `standard` and `field` set. Get, Set and
 * Parse follow whichever it is. Each table row carries plain functions for one class of node, and
 * its form steers parsing and blending.
 */
#include "engine/motion/Property.h"

#include "engine/base/Values.h"
#include "engine/markup/CopyMap.h"
#include "engine/markup/TypeInfo.h"
#include "engine/ui/Image.h"

namespace tw {

// `get` and `set` cast without a check, so they may only be called on a component that `fits` has
// accepted.
struct Property::Standard {
    enum class Form { NUMBER, SWITCH, POINT, SCALE, ANGLES, COLOR };

    std::string_view name;
    Form form;
    bool (*fits)(const Component&);
    Vec4 (*get)(Component&);
    void (*set)(Component&, Vec4);
};

namespace {
using Standard = Property::Standard;
using enum Standard::Form;

constexpr float TURN = 360;

// The number fills all four parts, so that blending works on it like on any other value and a
// setter can read it from `x`.
Vec4 Pack(float value)
{
    return Vec4(value);
}

Vec4 Pack(Vec3 value)
{
    return {value, 0};
}

Vec4 Pack(Color value)
{
    return {value.r, value.g, value.b, value.a};
}

// Moves each angle by whole turns until it is within half a turn of the other. With 270 against 0,
// 0.75 of a turn rounds to 1 and the result is -90.
Vec4 NearestAngles(Vec4 angles, Vec4 other)
{
    return angles - TURN * glm::round((angles - other) / TURN);
}

/// A property of the nodes of class T, from a getter and a setter that capture nothing.
template <class T, class Get, class Set>
constexpr Standard Of(std::string_view name, Standard::Form form, Get, Set)
{
    // Only the types of the two lambdas are used: since they capture nothing, each call can make a
    // new one, and the row stays a set of plain function pointers.
    return {name, form, [](const Component& node) { return dynamic_cast<const T*>(&node) != nullptr; },
            [](Component& node) { return Pack(Get{}(static_cast<T&>(node))); },
            [](Component& node, Vec4 value) { Set{}(static_cast<T&>(node), value); }};
}

// One part of a vector that the node can only get and set whole.
template <int AXIS, Vec3 (Node::*get)() const, void (Node::*set)(Vec3)>
constexpr Standard Axis(std::string_view name)
{
    return Of<Node>(
        name, NUMBER, [](Node& node) { return (node.*get)()[AXIS]; },
        [](Node& node, Vec4 value) {
            // The vector is read anew at each write, so tracks on "x" and "y" of the same node do
            // not undo each other.
            Vec3 whole = (node.*get)();
            whole[AXIS] = value.x;
            (node.*set)(whole);
        });
}

// clang-format off
const Standard STANDARDS[] = {
    Of<Node>("pos", POINT, [](Node& n) { return n.LocalPosition(); }, [](Node& n, Vec4 v) { n.SetLocalPosition(v); }),
    Axis<0, &Node::LocalPosition, &Node::SetLocalPosition>("x"),
    Axis<1, &Node::LocalPosition, &Node::SetLocalPosition>("y"),
    Axis<2, &Node::LocalPosition, &Node::SetLocalPosition>("z"),
    Of<Node>("scale", SCALE, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vec4 v) { n.SetLocalScale(v); }),
    Axis<0, &Node::LocalScale, &Node::SetLocalScale>("scaleX"),
    Axis<1, &Node::LocalScale, &Node::SetLocalScale>("scaleY"),
    Of<Node>("rotation", ANGLES, [](Node& n) { return Vec3(NearestAngles(Pack(n.LocalEuler()), Vec4(0))); },
             [](Node& n, Vec4 v) { n.SetLocalEuler(v); }),
    Of<Node>("active", SWITCH, [](Node& n) { return float(n.ActiveSelf()); },
             [](Node& n, Vec4 v) { n.SetActive(v.x != 0); }),
    Of<Widget>("alpha", NUMBER, [](Widget& w) { return w.Alpha(); }, [](Widget& w, Vec4 v) { w.SetAlpha(Clamp01(v.x)); }),
    Of<Widget>("width", NUMBER, [](Widget& w) { return w.Size().x; }, [](Widget& w, Vec4 v) { w.SetWidth(v.x); }),
    Of<Widget>("height", NUMBER, [](Widget& w) { return w.Size().y; }, [](Widget& w, Vec4 v) { w.SetHeight(v.x); }),
    Of<Graphic>("color", COLOR, [](Graphic& g) { return g.GetColor(); },
                [](Graphic& g, Vec4 v) { g.SetColor({v.r, v.g, v.b, v.a}); }),
    Of<Image>("fill", NUMBER, [](Image& i) { return i.FillAmount(); }, [](Image& i, Vec4 v) { i.SetFillAmount(v.x); }),
};
// clang-format on

/// Up to four numbers, or a colour; a single number stands for all.
Vec4 ParseNumbers(std::string_view text, size_t count)
{
    // Names are resolved before the words are counted, since one name may stand for several
    // numbers.
    const auto words = Words(ResolveNamedValue(text));
    // Only a field of four numbers can take a colour, and only a lone word that is no number is
    // read as one.
    if (count == Vec4::length() && words.size() == 1 && !ParseNumber<float>(words[0]))
        return Pack(ParseValue<Color>(text));
    if (words.size() == 1) return Vec4(ParseValue<float>(text));
    if (words.size() != count) RefuseValue(text, "a value of this property");
    // Parts beyond `count` stay zero: "3 4" for a field of two gives 3, 4, 0, 0.
    Vec4 value(0);
    for (size_t i = 0; i < count; ++i) value[int(i)] = ParseValue<float>(words[i]);
    return value;
}
} // namespace

Property::Property(Node& node, std::string_view name) : target(&node)
{
    // A standard name that does not fit this class of node is not yet an error: "fill" on a node
    // that is no Image may still be a field of one of its components.
    const auto found = std::ranges::find(STANDARDS, name, &Standard::name);
    if (found != std::end(STANDARDS) && found->fits(node)) {
        standard = found;
        return;
    }
    // The first component with a field of that name that yields numbers wins. `target` moves to
    // it, because the field can only be read from the object that declares it.
    for (Component* component : ComponentsOf(node)) {
        target = component;
        field = TypeInfo::Of(*component).FindField(name);
        if (field && !field->Numbers(*component).empty()) return;
    }
    RefuseValue(name, "a property that can be animated on this node");
}

std::vector<std::string_view> Property::StandardNames()
{
    const auto names = STANDARDS | std::views::transform(&Standard::name);
    return {names.begin(), names.end()};
}

Vec4 Property::Get() const
{
    if (!target) return Vec4(0);
    if (standard) return standard->get(*target);
    Vec4 value(0);
    // Takes the numbers in the field's own order; the parts that it lacks read as zero.
    for (int i = 0; const float number : field->Numbers(*target)) value[i++] = number;
    return value;
}

void Property::Set(Vec4 value) const
{
    if (!target) return;
    if (standard) return standard->set(*target, value);
    // Writes straight into the field, without a setter, and uses only as many parts as the field
    // has.
    for (int i = 0; float& number : field->Numbers(*target)) number = value[i++];
}

Vec4 Property::Parse(std::string_view text) const
{
    // The field tells how many numbers it wants, so the target must still exist here.
    if (!standard) return ParseNumbers(text, field->Numbers(*target).size());
    const size_t count = Words(text).size();
    switch (standard->form) {
    case NUMBER: return Pack(ParseValue<float>(text));
    case SWITCH: return Pack(float(ParseValue<bool>(text)));
    case COLOR: return Pack(ParseValue<Color>(text));
    case POINT:
    case SCALE:
        // Two numbers leave out z, which becomes 1 for a scale and 0 for a point: "2 3" is read as
        // 2, 3, 1 or as 2, 3, 0.
        if (count == 2) return {ParseValue<Vec2>(text), standard->form == SCALE, 0};
        break;
    case ANGLES:
        // A single angle turns about z, in the plane of the screen.
        if (count == 1) return {0, 0, ParseValue<float>(text), 0};
        break;
    }
    return Pack(ParseValue<Vec3>(text));
}

bool Property::IsSwitch() const
{
    // A field is never a switch, so its numbers are blended even where it means on or off.
    return standard && standard->form == SWITCH;
}

// Pose passes the start as `value` and the goal as `other`: from 350 to 10 degrees it then starts
// at -10 and turns 20 degrees, not 340 the other way.
Vec4 Property::Nearest(Vec4 value, Vec4 other) const
{
    return standard && standard->form == ANGLES ? NearestAngles(value, other) : value;
}

Property Property::CopiedBy(const CopyMap& map) const
{
    // The table row and the field belong to the class, not to the object, so only the target has
    // to be exchanged.
    Property copy = *this;
    map.Copy(target, copy.target);
    return copy;
}

} // namespace tw
