/*
 * Shows a long range of entries with a few rows, by moving rows from one end of the content to the
 * other as the view nears an end. InitRows makes and names them; each scroll then goes through
 * OnViewScroll to UpdateScrollList, which hands the moved rows to the owner. The rows' names are
 * the shared state, as new entry numbers are counted on from them.
 */
#include "ui/lists/InfiniteScroll.h"

#include "engine/markup/Binder.h"
#include "engine/ui/ScrollView.h"
#include "foundation/UITools.h"

namespace tw {

TW_BEHAVIOUR(ScrollContent, Behaviour)
{
    TW_FIELDS(childTemplate);
}

TW_BEHAVIOUR(InfiniteScroll, Behaviour)
{
    TW_FIELDS(outOfBoundsThreshold);
}

std::vector<Node*> ScrollContent::MakeContentList(int count)
{
    Node& content = GetNode();
    while (content.ChildCount() < count) UITools::AddObject(content, *childTemplate);

    std::vector<Node*> rows = content.Children();
    for (int i = 0; i < std::ssize(rows); ++i) {
        if (i < count)
            rows[i]->SetName(std::to_string(i + 1));
        else
            rows[i]->SetActive(false);
    }
    rows.resize(count);
    return rows;
}

bool ScrollContent::Vertical() const
{
    return Get<Widget>()->GetFlow().kind != Flow::Kind::ROW;
}

float ScrollContent::Pitch() const
{
    const Widget& content = *Get<Widget>();
    // Measured on the first row, so there must be one: a height of 80 with a gap of 10 gives 90.
    const Vec2 pitch = content.ChildWidget(0)->Size() + content.GetFlow().gap;
    return Vertical() ? pitch.y : pitch.x;
}

ScrollView& InfiniteScroll::View() const
{
    return *Ref<ScrollView>(Get<ScrollView>());
}

int InfiniteScroll::EntryOf(const Component& row)
{
    return ParseNumber<int>(row.GetNode().Name()).value_or(0);
}

void InfiniteScroll::Awake()
{
    View().SetAxis(GetInChildren<ScrollContent>()->Vertical() ? ScrollView::Axis::VERTICAL
                                                              : ScrollView::Axis::HORIZONTAL);
    View().onValueChanged.Connect(this, &InfiniteScroll::OnViewScroll);
}

std::vector<Node*> InfiniteScroll::InitRows(int count, int min, int max)
{
    View().SetOffset(0);
    lastOffset = 0;
    minValue = min;
    maxValue = max;
    // Ten rows asked for entries 1 to 4 give four; a max of 0 gives none, and OnViewScroll then
    // never recycles.
    rowCount = std::max(0, std::min(max, count));
    return GetInChildren<ScrollContent>()->MakeContentList(rowCount);
}

// The direction is the content's own, so that it is right for a drag, a fling and the wheel alike.
void InfiniteScroll::OnViewScroll()
{
    const float offset = View().Offset();
    const bool positive = offset > lastOffset;
    // With a largest offset of 900 and a threshold of 100, moving on recycles above 800 and moving
    // back below 100.
    const bool nearTheEnd =
        positive ? offset > View().MaxOffset() - outOfBoundsThreshold : offset < outOfBoundsThreshold;
    if (rowCount > 0 && nearTheEnd) UpdateScrollList(positive);
    // Read again because recycling moves the content; the old value could make the next step seem
    // to go the other way.
    lastOffset = View().Offset();
}

void InfiniteScroll::UpdateScrollList(bool positive)
{
    Widget& content = View().Content();
    // Surplus hidden rows stay behind the used ones as children, so the last row is found by
    // rowCount and not by the number of children.
    const int last = rowCount - 1;
    int entry = EntryOf(content.Child(positive ? last : 0));
    // Ten rows showing 1 to 10 with a maxValue of 13 move three, which become 11, 12 and 13. At
    // the range's end the count is 0 and no row moves.
    const int count = std::min(positive ? maxValue - entry : entry - minValue, rowCount / 2);

    std::vector<Node*> moved;
    for (int i = 0; i < count; ++i) {
        // Taken afresh on each pass, since the move before has put another row at this end.
        Node& row = *moved.emplace_back(&content.Child(positive ? 0 : last));
        row.SetSiblingIndex(positive ? last : 0);
        row.SetName(std::to_string(positive ? ++entry : --entry));
    }

    // The content moves back by as much as the rows have moved on, so that those in view stay where they are.
    const float shift = float(moved.size()) * GetInChildren<ScrollContent>()->Pitch() * (positive ? -1.0f : 1.0f);
    content.SetAnchoredPosition(content.AnchoredPosition() + (View().Vertical() ? Vec2(0, shift) : Vec2(-shift, 0)));
    OnScrollChanged(moved, positive);
}

} // namespace tw
