#pragma once

#include "gear/bait/BaitListItem.h"

namespace tw {

/// A cell of the bait screen's grid.
class InvenBaitListItem : public BaitListItem {
public:
    static void Declare(Binder<InvenBaitListItem>& bind);

    using BaitListItem::Set;
    void Set(const EncInvenBaitEx& bait) override;

    /// `onEvent` replaces the listener of an earlier call.
    void Set(const EncInvenBaitEx& bait, std::function<void(ListItem&)> onEvent);

    void SetEquipped(bool equipped);
    void SetFocusing(bool focusing);

private:
    void OnSelected() { OnClick(); }

    Ref<Node> levelZeroGo;
    Ref<Node> equippedGO;
    Ref<Node> focusedGO;
};

} // namespace tw
