#pragma once

#include "foundation/UITools.h"

namespace tw {

/// Makes a list show exactly `count` rows, and gives those. Rows that exist are used again, missing ones are copied
/// from the template under `parent` and passed to `onCreated`, and the surplus is hidden.
template <class Row>
std::vector<Row*> ShowRows(std::vector<Ref<Row>>& rows, size_t count, Node& parent, const Row& rowTemplate,
                           const std::type_identity_t<std::function<void(Row&)>>& onCreated = {})
{
    while (rows.size() < count) {
        Row& row = *rows.emplace_back(&UITools::AddObject(parent, rowTemplate));
        if (onCreated) onCreated(row);
    }
    std::vector<Row*> showing;
    for (const Ref<Row>& row : rows) {
        const bool used = showing.size() < count;
        row->SetActive(used);
        if (used) showing.push_back(row.Get());
    }
    return showing;
}

} // namespace tw
