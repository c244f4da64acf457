#pragma once

#include "engine/ui/Widget.h"
#include "ui/lists/InfiniteScroll.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

/// Shows a ranking from its top, in a few rows that RefillRows keeps filled as they are scrolled.
template <class Row, class Entry>
void ShowPooledRows(InfiniteScroll& list, const std::vector<Entry>& entries)
{
    constexpr int POOLED_ROWS = 20;

    for (size_t i = 0; Row * row : list.InitContentList<Row>(POOLED_ROWS, 1, int(entries.size()))) {
        row->SetActive(true);
        row->Set(entries[i++]);
    }
}

template <class Row, class Entry>
void RefillRows(const std::vector<Node*>& moved, const std::vector<Entry>& entries)
{
    for (const Node* row : moved) row->Get<Row>()->Set(entries.at(size_t(InfiniteScroll::EntryOf(*row) - 1)));
}

/// Shows a row's narrow layout (0) or its wide one (1), by the width of its list, and says which.
inline size_t ShowFittingLayout(const Component& row, ToggleObject& layouts)
{
    constexpr float WIDEST_NARROW = 800;

    const bool wide = row.GetNode().Parent()->Get<Widget>()->Size().x > WIDEST_NARROW;
    layouts.SetToggleObject(wide);
    return wide;
}

} // namespace tw
