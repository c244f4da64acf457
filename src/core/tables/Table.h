#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tw {

/// The rows of one data table, in table order. Rows never change, and replaced rows are kept for as long as the table
/// lives, so a pointer to a row is safe to hold across a reload: it goes on showing the old values.
template <class R>
class Table {
public:
    using Row = R;

    const Row* begin() const { return rows.data(); }
    const Row* end() const { return rows.data() + rows.size(); }
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const Row& operator[](size_t index) const { return rows.at(index); }

    /// The first row that matches, or null.
    template <class Match>
    const Row* Find(Match matches) const
    {
        const Row* row = std::find_if(begin(), end(), matches);
        return row == end() ? nullptr : row;
    }

    template <class Match>
    std::vector<const Row*> FindAll(Match matches) const
    {
        std::vector<const Row*> found;
        for (const Row& row : rows)
            if (matches(row)) found.push_back(&row);
        return found;
    }

    void Replace(std::vector<Row> newRows)
    {
        retired.push_back(std::move(rows));
        rows = std::move(newRows);
    }

private:
    std::vector<Row> rows;
    std::vector<std::vector<Row>> retired;
};

} // namespace tw
