#pragma once

#include "core/kinds/SortID.h"
#include "engine/markup/Event.h"
#include "engine/motion/Tween.h"
#include "foundation/Singleton.h"

namespace tw {

class Widget;

/// The base of every list row: what it shows, its click, and a fade-in for lists that show their rows one by one.
class ListItem : public CachedBehaviour {
public:
    static void Declare(Binder<ListItem>& bind);

    void SetName(std::string name) { GetNode().SetName(std::move(name)); }

    /// Redraws the row from its record.
    virtual void RefreshItem() {}

    /// Plays the click sound and raises `onClick`.
    virtual void OnClick();

    /// Has a click call the listener with this row, in place of the one given before. An empty one only removes that.
    void SetClickListener(std::function<void(ListItem&)> listener);

    /// Shows a row that has a `fadePanel` and fades it in. The first call's delay stays with the row.
    void PlayTween(float delay);

    /// Makes it invisible again until the next PlayTween.
    void TweenReset() { myTweener.Rewind(); }

    Event<> onClick;
    uint64_t idx = 0;
    SortID sortid = SortID::NONE;
    uint16_t id = 0;

private:
    Ref<Widget> fadePanel;
    Tween myTweener;
};

} // namespace tw
