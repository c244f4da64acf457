/*
 * Fills the game data from CSV sheets, one file for each field that JsonFields visits. The field's
 * type picks the Load overload: many rows for a table, key and value pairs for the formula record.
 */
#include "core/tables/TableSource.h"

#include "core/Assets.h"
#include "core/tables/Sheet.h"

#include <fmt/format.h>

namespace tw {
namespace {

template <class Row>
void Load(std::string_view file, Table<Row>& table)
{
    table.Replace(Sheet::ReadRows<Row>(file, Assets::Read(file)));
}

void Load(std::string_view file, ServerFormulaData& formula)
{
    formula = Sheet::ReadRecord<ServerFormulaData>(file, Assets::Read(file));
}

} // namespace

ServerGameData LoadGameData()
{
    ServerGameData data;
    ServerGameData::JsonFields(
        data, [](std::string_view name, auto& entry) { Load(fmt::format("tables/{}.csv", name), entry); });
    return data;
}

} // namespace tw
