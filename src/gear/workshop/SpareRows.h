#pragma once

#include "foundation/UITools.h"
#include "gear/rows/SpareListItem.h"
#include "player/gear/EncInvenGear.h"

namespace tw {

/// The indexes of the rods or lines that one request gives up.
struct SpentGear {
    /// As the request carries them: decimal numbers joined by commas.
    std::string Text() const;

    /// Once the server has confirmed the request.
    void DeleteFromInventory() const;

    SortID kind = SortID::NONE;
    std::vector<uint64_t> indexes;
};

/// A list of spares, of which the player checks some.
template <std::derived_from<SpareListItem> Row>
class SpareRows {
public:
    /// Adds a row under `parent` for each piece.
    void Build(const SharedList<EncInvenGear>& spares, Node& parent, const Row& rowTemplate,
               const std::function<void(Row&)>& onClick)
    {
        for (const auto& spare : spares) {
            Row& row = *rows.emplace_back(&UITools::AddObject(parent, rowTemplate));
            row.Set(*spare, [&row, onClick](ListItem&) { onClick(row); });
        }
    }

    bool Empty() const { return rows.empty(); }
    bool AllChecked() const { return Checked().size() == rows.size(); }

    void CheckAll(bool checked)
    {
        for (const Ref<Row>& row : rows) row->SetChecked(checked);
    }

    /// In row order.
    std::vector<Row*> Checked() const
    {
        std::vector<Row*> checked;
        for (const Ref<Row>& row : rows)
            if (row->Checked()) checked.push_back(row.Get());
        return checked;
    }

    SpentGear CheckedGear(SortID kind) const
    {
        SpentGear gear{kind};
        for (const Row* row : Checked()) gear.indexes.push_back(row->idx);
        return gear;
    }

    /// Destroys the rows of those pieces, whether or not they are still checked.
    void Remove(const SpentGear& spent)
    {
        const auto isSpent = [&](const Ref<Row>& row) { return std::ranges::count(spent.indexes, row->idx) > 0; };
        for (const Ref<Row>& row : rows)
            if (isSpent(row)) UITools::Destroy(&row->GetNode());
        std::erase_if(rows, isSpent);
    }

private:
    std::vector<Ref<Row>> rows;
};

} // namespace tw
