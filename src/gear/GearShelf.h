#pragma once

#include "core/kinds/SortID.h"
#include "engine/scene/Node.h"

namespace tw {

class InvenGearListItem;
class ListItem;

/// One tab of the gear screen: the rods, or the lines, that the player owns at a fishery.
class GearShelf : public Behaviour {
public:
    static void Declare(Binder<GearShelf>& bind);

    /// Builds the rows anew, the equipped piece first and the rest in inventory order, and clears their "new" marks.
    /// Says whether any of them can be upgraded now.
    bool Build(uint16_t fisheryID, const std::function<void(ListItem&)>& onSelected);

    /// Both are inventory indexes.
    uint64_t Equipped() const { return equipped; }
    void SetEquipped(uint64_t idx);
    uint64_t Focused() const { return focused; }
    void SetFocused(uint64_t idx);

    /// Refreshes the marks of one row from the inventory.
    void UpdateItem(uint64_t idx);

private:
    SortID kind = SortID::ROD;
    Ref<Node> grid;
    Ref<InvenGearListItem> rowTemplate;

    std::vector<Ref<InvenGearListItem>> rows;
    uint64_t equipped = 0;
    uint64_t focused = 0;
};

} // namespace tw
