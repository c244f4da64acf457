#pragma once

#include "gear/rows/OptionListItem.h"

namespace tw {

/// An option slot that the player can lock, so that a re-roll keeps it.
class OptionChangeListItem : public OptionListItem {
public:
    static void Declare(Binder<OptionChangeListItem>& bind);

    bool Locked() const { return lockedGO->ActiveSelf(); }

    /// 0 unless it is locked.
    uint16_t LockedOptionID() const { return Locked() ? id : 0; }

    /// Whether a re-roll would draw it anew.
    bool Changeable() const { return id != 0 && !Locked(); }

private:
    void OnSelected();

    Ref<Node> lockedGO;
    Ref<Node> unlockedGO;
};

} // namespace tw
