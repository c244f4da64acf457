/*
 * Works out sizes and places for a widget's showing children, by the parent's flow: row, column,
 * grid or free. MeasureChildren tells how much room they want at a given width, and PlaceChildren
 * splits a known rectangle among them. Both use ShareOut for rows and Cells for grids, so that the
 * same rules apply when measuring and placing. Widget::Measure and Widget::Place do the step for
 * each child. Y points up, so rows of a grid and items of a column run down from max.y.
 */
#include "engine/ui/Layout.h"

#include <numeric>

namespace tw::Layout {

namespace {

using Mode = Length::Mode;
using Widgets = std::vector<Widget*>;

constexpr int X = 0;
constexpr int Y = 1;

Widgets ShowingChildren(const Widget& parent, bool floating)
{
    Widgets list;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Widget* child = parent.ChildWidget(i);
        if (child && child->ActiveSelf() && child->GetPlacement().floating == floating) list.push_back(child);
    }
    return list;
}

/// What the widget asks for with its margin, when that margin must also fit the width.
Vec2 MeasureOuter(Widget& widget, float width)
{
    const Vec2 margin = widget.GetPlacement().margin.Total();
    // Half of UNLIMITED is the test, so that a width from which paddings or margins were taken
    // still counts as unlimited.
    return widget.Measure(width >= Widget::UNLIMITED / 2 ? Widget::UNLIMITED : std::max(0.0f, width - margin.x)) +
           margin;
}

/// How far from the start (the left, or the top) the alignment puts things.
float FromStart(Flow::Align align)
{
    // Every other alignment, STRETCH and BETWEEN among them, gives the middle.
    return align == Flow::Align::START ? 0 : align == Flow::Align::END ? 1 : 0.5f;
}

/// Places the widget in a slot. Along an axis that it does not fill, `spot` says where it stands.
void PlaceInSlot(Widget& widget, const Rect& slot, glm::bvec2 fillsByDefault, Vec2 spot)
{
    const Placement& rules = widget.GetPlacement();
    const Rect room = rules.margin.Inside(slot);
    Vec2 size = room.Size();
    // X comes first, because a height may depend on the width just settled, as with wrapped text.
    for (const int axis : {X, Y}) {
        const Length length = rules.length[axis];
        if (length.mode == Mode::FIXED)
            size[axis] = length.value;
        else if (length.mode == Mode::FIT || (length.mode == Mode::AUTO && !fillsByDefault[axis]))
            size[axis] = std::min(size[axis], widget.Measure(std::max(0.0f, size.x))[axis]);
        // The limits bind a fixed length too, and may push the widget past its slot.
        size[axis] = std::clamp(size[axis], rules.minSize[axis], rules.maxSize[axis]);
    }
    const Vec2 corner = room.min + (room.Size() - size) * spot;
    widget.Place({corner, corner + size});
}

float GrowthOf(const Widget& widget, int axis)
{
    const Placement& rules = widget.GetPlacement();
    // A grow value outranks the length, so a fixed child with one gets a larger slot but keeps its
    // own length within it.
    return rules.grow > 0 ? rules.grow : rules.length[axis].mode == Mode::FILL ? 1 : 0;
}

float Gaps(float gap, size_t count)
{
    return count > 1 ? gap * float(count - 1) : 0;
}

/// Takes the excess from the children that may give, in proportion to what each has above its least.
void Squeeze(const Widgets& children, int axis, std::vector<float>& lengths, float excess)
{
    std::vector<float> spare(children.size());
    for (size_t i = 0; i < children.size(); ++i) {
        const Placement& rules = children[i]->GetPlacement();
        if (rules.length[axis].mode != Mode::FIXED)
            spare[i] = std::max(0.0f, lengths[i] - rules.minSize[axis] - rules.margin.Total()[axis]);
    }
    const float total = std::reduce(spare.begin(), spare.end());
    if (total <= 0) return;
    // With 30 and 10 to spare and an excess of 20, they give 15 and 5. The cap at 1 keeps each at
    // its least, so the line can still overflow.
    for (size_t i = 0; i < children.size(); ++i) lengths[i] -= spare[i] * std::min(1.0f, excess / total);
}

/// The length of each child's slot along a row or column of that size. Growing children share what the rest leave.
std::vector<float> ShareOut(const Widgets& children, int axis, Vec2 room, float gap)
{
    std::vector<float> lengths(children.size());
    float left = room[axis] - Gaps(gap, children.size());
    float growth = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const Placement& rules = children[i]->GetPlacement();
        const float share = GrowthOf(*children[i], axis);
        growth += share;
        // Growing children start from their least. In a room of 300 with a gap of 10, beside a
        // child of 90, a growing one with a least of 50 finds 150 left over and ends at 200.
        lengths[i] = share > 0 ? rules.minSize[axis] + rules.margin.Total()[axis]
                               : MeasureOuter(*children[i], axis == X ? Widget::UNLIMITED : room.x)[axis];
        left -= lengths[i];
    }
    if (left < 0) {
        Squeeze(children, axis, lengths, -left);
    } else if (growth > 0) {
        for (size_t i = 0; i < children.size(); ++i) lengths[i] += left * GrowthOf(*children[i], axis) / growth;
    }
    return lengths;
}

Vec2 MeasureRow(const Widgets& children, const Flow& flow, float width)
{
    Vec2 total{Gaps(flow.gap.x, children.size()), 0};
    for (Widget* child : children) total.x += MeasureOuter(*child, Widget::UNLIMITED).x;

    // Heights are asked for at the widths that the children will get, as a squeezed child may need
    // more height.
    const auto widths = ShareOut(children, X, {width, 0}, flow.gap.x);
    for (size_t i = 0; i < children.size(); ++i) total.y = std::max(total.y, MeasureOuter(*children[i], widths[i]).y);
    return {std::min(total.x, width), total.y};
}

Vec2 MeasureColumn(const Widgets& children, const Flow& flow, float width)
{
    Vec2 total{0, Gaps(flow.gap.y, children.size())};
    for (Widget* child : children) {
        const Vec2 size = MeasureOuter(*child, width);
        total = {std::max(total.x, size.x), total.y + size.y};
    }
    return total;
}

void PlaceLine(const Widgets& children, const Flow& flow, int axis, const Rect& room)
{
    float gap = flow.gap[axis];
    const auto lengths = ShareOut(children, axis, room.Size(), gap);
    // Below 0 if squeezing was not enough; END then pushes the line out past its start.
    const float left = room.Size()[axis] - std::reduce(lengths.begin(), lengths.end()) - Gaps(gap, children.size());
    float along = left * FromStart(flow.justify);
    if (flow.justify == Flow::Align::BETWEEN) {
        along = 0;
        // Three children of 60 in a room of 300 with a gap of 10 leave 100, so the gap grows to
        // 60. A lone child stays at the start.
        if (children.size() > 1) gap += std::max(0.0f, left) / float(children.size() - 1);
    }

    // The start across a column is the left, 0, but across a row it is the top, which is 1 as Y
    // points up.
    const Vec2 aligned{FromStart(flow.align), 1 - FromStart(flow.align)};
    for (size_t i = 0; i < children.size(); along += lengths[i++] + gap) {
        Rect slot = room;
        slot.min[axis] = axis == X ? room.min.x + along : room.max.y - along - lengths[i];
        slot.max[axis] = slot.min[axis] + lengths[i];

        const auto& anchor = children[i]->GetPlacement().anchor;
        // An anchor of its own takes a child out of stretching and says where it stands across the
        // line.
        glm::bvec2 fills(flow.align == Flow::Align::STRETCH && !anchor);
        fills[axis] = true;
        PlaceInSlot(*children[i], slot, fills, anchor ? anchor->fraction : aligned);
    }
}

struct Cells {
    glm::ivec2 count;
    Vec2 size;

    /// A height of 0 for the room means that it is not known yet.
    Cells(const Widgets& children, const Flow& flow, Vec2 room) : count(flow.columns, flow.rows), size(flow.cell)
    {
        const int total = std::max(1, int(children.size()));
        if (count == glm::ivec2(0)) {
            // A room of 320 with cells of 100 and gaps of 10 fits 330.01 / 110, so 3. The 0.01
            // makes up for rounding that would lose a column that just fits.
            const int fitting = int((room.x + flow.gap.x + 0.01f) / std::max(1.0f, size.x + flow.gap.x));
            count.x = std::clamp(fitting, 1, total);
        }
        if (count.x == 0) count.x = (total + count.y - 1) / count.y;
        if (count.y == 0) count.y = (total + count.x - 1) / count.x;

        // The added gap gives each cell one of its own to take off again: a room of 320 with 3
        // columns and gaps of 10 gives 330 / 3 - 10 = 100.
        const Vec2 shared = (room + flow.gap) / Vec2(count) - flow.gap;
        if (size.x == 0 && room.x < Widget::UNLIMITED / 2) size.x = shared.x;
        if (size.y == 0 && room.y > 0) size.y = shared.y;

        Vec2 largest{0};
        // A side still at 0 takes the size of the largest child, as when the height of the room is
        // not known while measuring.
        if (size.x == 0 || size.y == 0) {
            for (Widget* child : children)
                largest = glm::max(largest, MeasureOuter(*child, size.x > 0 ? size.x : Widget::UNLIMITED));
        }
        size = glm::mix(size, largest, glm::equal(size, Vec2(0)));
    }

    Vec2 Extent(const Flow& flow) const { return Vec2(count) * (size + flow.gap) - flow.gap; }
};

void PlaceGrid(const Widgets& children, const Flow& flow, const Rect& room)
{
    const Cells cells(children, flow, room.Size());
    const float indent = (room.Size().x - cells.Extent(flow).x) * FromStart(flow.justify);
    // With only rows set, the cells fill downwards: with 3 rows, child 4, counted from 0, goes to
    // column 1, row 1.
    const bool byColumn = flow.rows > 0 && flow.columns == 0;
    for (int i = 0; i < std::ssize(children); ++i) {
        const Vec2 index =
            byColumn ? Vec2(i / cells.count.y, i % cells.count.y) : Vec2(i % cells.count.x, i / cells.count.x);
        const Vec2 offset = index * (cells.size + flow.gap);
        const Vec2 corner{room.min.x + indent + offset.x, room.max.y - offset.y - cells.size.y};
        PlaceFreely(*children[i], {corner, corner + cells.size});
    }
}

} // namespace

Vec2 MeasureChildren(const Widget& parent, float width)
{
    const Widgets children = ShowingChildren(parent, false);
    if (children.empty()) return {};

    const Flow& flow = parent.GetFlow();
    switch (flow.kind) {
    case Flow::Kind::ROW: return MeasureRow(children, flow, width);
    case Flow::Kind::COLUMN: return MeasureColumn(children, flow, width);
    case Flow::Kind::GRID: return Cells(children, flow, {width, 0}).Extent(flow);
    case Flow::Kind::FREE: break;
    }
    Vec2 largest{0};
    for (Widget* child : children) largest = glm::max(largest, MeasureOuter(*child, width));
    return largest;
}

void PlaceChildren(const Widget& parent, const Rect& rect)
{
    if (parent.ChildCount() == 0) return;
    // Floating children get the whole rectangle, padding included, and take no room from the rest.
    for (Widget* child : ShowingChildren(parent, true)) PlaceFreely(*child, rect);

    const Widgets children = ShowingChildren(parent, false);
    const Flow& flow = parent.GetFlow();
    const Rect room = flow.padding.Inside(rect);
    switch (flow.kind) {
    case Flow::Kind::ROW: return PlaceLine(children, flow, X, room);
    case Flow::Kind::COLUMN: return PlaceLine(children, flow, Y, room);
    case Flow::Kind::GRID: return PlaceGrid(children, flow, room);
    case Flow::Kind::FREE: break;
    }
    for (Widget* child : children) PlaceFreely(*child, room);
}

void PlaceFreely(Widget& widget, const Rect& room)
{
    const Placement& rules = widget.GetPlacement();
    const Rect slot{room.min + room.Size() * rules.area.min, room.min + room.Size() * rules.area.max};
    // Without an anchor an AUTO side fills the area; with one it shrinks to its content and stands
    // at the anchor's fraction.
    PlaceInSlot(widget, slot, glm::bvec2(!rules.anchor), rules.anchor.value_or(Spot{}).fraction);
}

} // namespace tw::Layout
