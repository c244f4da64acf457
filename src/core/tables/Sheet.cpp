/*
 * Turns CSV text into one JSON object per row. ForEachRow strips comments and blank lines, takes
 * the first line left as the header and hands each later one to the caller. The cells stay views
 * into the text that was passed in, and the helpers throw JsonError without a position, which
 * ForEachRow adds.
 */
#include "core/tables/Sheet.h"

#include "core/Assets.h"
#include "core/Strings.h"
#include "core/kinds/KindNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace tw::Sheet {
namespace {

using Cells = std::vector<std::string_view>;

bool IsOneOf(std::string_view column, std::initializer_list<std::string_view> names)
{
    return std::ranges::find(names, column) != names.end();
}

Json ReadCell(std::string_view column, std::string_view cell)
{
    // The suffix test is case-sensitive, so "sortID" has to be listed by itself.
    if (column.ends_with("SortID") || IsOneOf(column, {"sortID", "SortType", "RewardID", "B_Id"}))
        return ReadName<SortID>(column, cell);
    if (IsOneOf(column, {"FishType", "fishType"})) return ReadName<FishSortType>(column, cell);
    if (IsOneOf(column, {"Grade", "bonusCardType"})) return ReadName<GearGradeType>(column, cell);
    if (column == "OptionType") return ReadName<GearOption>(column, cell);
    if (column == "QuestType") return ReadName<QuestTypeID>(column, cell);
    // Other cells, numbers included, stay text for the record to convert.
    return cell;
}

// Quotes have no special meaning, so a cell cannot hold a comma.
Cells SplitCells(std::string_view line)
{
    Cells cells = Split(line, ',');
    std::ranges::transform(cells, cells.begin(), Trim);
    return cells;
}

Json ReadRow(const Cells& columns, const Cells& cells)
{
    if (cells.size() != columns.size())
        throw JsonError(fmt::format("{} cells under {} columns", cells.size(), columns.size()));
    Json row = Json::Object();
    for (size_t i = 0; i < cells.size(); ++i)
        if (!cells[i].empty()) row[columns[i]] = ReadCell(columns[i], cells[i]);
    return row;
}

Cells ReadHeader(const Cells& cells)
{
    // Each column counts itself once, so only a count above 1 is a repeat.
    for (const std::string_view column : cells)
        if (std::ranges::count(cells, column) > 1) throw JsonError(fmt::format("repeated column \"{}\"", column));
    return cells;
}

} // namespace

void ForEachRow(std::string_view file, std::string_view text, const std::function<void(const Json&)>& take)
{
    Cells columns;
    int lineNumber = 0;
    for (const std::string_view line : Split(text, '\n')) {
        // Counted before anything is skipped, so errors give the line's true place in the file.
        ++lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line.
        const std::string_view content = Trim(line.substr(0, line.find('#')));
        if (content.empty()) continue;
        try {
            if (columns.empty())
                columns = ReadHeader(SplitCells(content));
            else
                take(ReadRow(columns, SplitCells(content)));
        } catch (const JsonError& error) {
            throw AssetError(file, lineNumber, error.what());
        }
    }
    if (columns.empty()) throw AssetError(file, "no header row");
}

} // namespace tw::Sheet
