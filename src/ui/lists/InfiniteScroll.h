#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace tw {

class ScrollView;

/// On the row or column that a recycling scroll view moves: it makes the rows, which must all have one size.
/// A row's name is the number of the entry that it shows, counted from 1.
class ScrollContent : public Behaviour {
public:
    static void Declare(Binder<ScrollContent>& bind);

    /// The first `count` rows, made where missing and named from 1. Any further rows are hidden.
    std::vector<Node*> MakeContentList(int count);

    /// From one row's start to the next one's.
    float Pitch() const;
    bool Vertical() const;

private:
    Ref<Node> childTemplate;
};

/// On a scroll view: shows a long list with a few rows, moving those that leave one end to the other.
class InfiniteScroll : public Behaviour {
public:
    static void Declare(Binder<InfiniteScroll>& bind);

    /// Goes back to the top, and gives at most `count` rows for the entries from `min` to `max`. The owner fills and
    /// shows them.
    template <class T>
    std::vector<T*> InitContentList(int count, int min, int max)
    {
        std::vector<T*> rows;
        for (const Node* row : InitRows(count, min, max)) rows.push_back(row->Get<T>());
        return rows;
    }

    /// The entry that a row shows, counted from 1.
    static int EntryOf(const Component& row);

    /// With the rows that were moved, which the owner fills again, and whether they went to the far end.
    Signal<const std::vector<Node*>&, bool> OnScrollChanged;

private:
    void Awake() override;
    std::vector<Node*> InitRows(int count, int min, int max);
    void OnViewScroll();
    void UpdateScrollList(bool positive);
    ScrollView& View() const;

    /// How near an end of the rows the view may come before they are recycled.
    float outOfBoundsThreshold = 100;

    int minValue = 0;
    int maxValue = 0;
    int rowCount = 0;
    float lastOffset = 0;
};

} // namespace tw
