#pragma once

#include "core/Enum.h"
#include "core/Json.h"

#include <functional>
#include <string_view>
#include <vector>

/// Reads the CSV files that hold game data; assets/tables/README.md describes their form. Every mistake is an
/// AssetError that names `file` and the line.
namespace tw::Sheet {

/// Calls `take` with each row as an object of texts by column, without its empty cells. Names of kinds have become
/// their numbers. A JsonError out of `take` counts as a mistake in that row.
void ForEachRow(std::string_view file, std::string_view text, const std::function<void(const Json&)>& take);

/// The member that a cell names.
template <NamedEnum E>
E ReadName(std::string_view column, std::string_view cell)
{
    if (const auto member = ParseEnum<E>(cell)) return *member;
    throw JsonError(std::string(column) + ": unknown name \"" + std::string(cell) + '"');
}

/// Reads the cells into the record. Unlike a reply, a sheet may not have a key that the record lacks: it is a typo.
template <class Record>
void ReadStrictly(const Json& cells, Record& record)
{
    Json unknown = cells;
    Record::JsonFields(record, [&](std::string_view key, auto&) { unknown.Erase(key); });
    if (!unknown.Members().empty()) throw JsonError("unknown key \"" + unknown.Members().front().key + '"');
    cells.ReadInto(record);
}

/// One record for each row.
template <class Row>
std::vector<Row> ReadRows(std::string_view file, std::string_view text)
{
    std::vector<Row> rows;
    ForEachRow(file, text, [&](const Json& cells) { ReadStrictly(cells, rows.emplace_back()); });
    return rows;
}

/// One record from a sheet with the columns "key" and "value".
template <class Record>
Record ReadRecord(std::string_view file, std::string_view text)
{
    Record record;
    Json seen;
    ForEachRow(file, text, [&](const Json& cells) {
        const auto key = cells.At("key").As<std::string>();
        if (seen.Has(key)) throw JsonError("repeated key \"" + key + '"');
        seen[key] = true;
        ReadStrictly(Json{{key, cells.At("value")}}, record);
    });
    return record;
}

} // namespace tw::Sheet
