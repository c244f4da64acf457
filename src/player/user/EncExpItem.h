#pragma once

#include "core/Json.h"
#include "core/kinds/SortID.h"

#include <cstdint>

namespace tw {

/// A battle item as the preferences keep it.
struct ExpItem {
    ExpItemType type = ExpItemType::WEIGHT;
    int32_t count = 0;
    int32_t usedCount = 0;

    TW_JSON_FIELDS(type, count, usedCount)
};

/// One kind of expendable battle item: how many are owned, how many were spent, and whether it is selected.
class EncExpItem {
public:
    /// An item that has not been loaded yet: none owned, not selected.
    explicit EncExpItem(ExpItemType type) : type(type) {}

    /// Takes the selection from the preferences, and clears it there when none is owned.
    explicit EncExpItem(const ExpItem& stored);

    ExpItemType Type() const { return type; }
    int32_t Count() const { return count; }
    void SetCount(int32_t value) { count = value; }

    /// Spent since the last report to the server.
    int32_t UsedCount() const { return usedCount; }

    /// The used count at the last use. It outlasts the report, for the battle's result, whose reply sets it to 0.
    int32_t TempCount() const { return tempCount; }
    void SetTempCount(int32_t value) { tempCount = value; }

    /// Selected for the next cast. The BITE item never is while the fishery's own bait is equipped.
    bool Checked() const;
    void SetChecked(bool value);

    /// False when none is owned. A free use succeeds without spending anything.
    bool UseItem(bool free);

    /// After a report: nothing is spent any more, and an item that has run out is no longer selected.
    void ResetCount();

    ExpItem Decrypted() const { return {type, count, usedCount}; }

private:
    ExpItemType type;
    int32_t count = 0;
    int32_t usedCount = 0;
    int32_t tempCount = 0;
    bool checked = false;
};

} // namespace tw
