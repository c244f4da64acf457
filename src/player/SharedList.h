#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace tw {

/// A model's records. A sync replaces the list, and whoever still holds a record keeps the old one alive.
template <class T>
using SharedList = std::vector<std::shared_ptr<T>>;

/// The first record that matches, or null.
template <class T, class Match>
std::shared_ptr<T> FindFirst(const SharedList<T>& list, Match matches)
{
    for (const auto& record : list)
        if (matches(*record)) return record;
    return nullptr;
}

/// Every record that matches, in list order.
template <class T, class Match>
SharedList<T> FindAll(const SharedList<T>& list, Match matches)
{
    SharedList<T> found;
    for (const auto& record : list)
        if (matches(*record)) found.push_back(record);
    return found;
}

template <class T, class Match>
int CountAll(const SharedList<T>& list, Match matches)
{
    int count = 0;
    for (const auto& record : list) count += matches(*record) ? 1 : 0;
    return count;
}

template <class T, class Match>
void EraseAll(SharedList<T>& list, Match matches)
{
    std::erase_if(list, [&](const auto& record) { return matches(*record); });
}

/// One new record from each source, in the same order.
template <class T, class Source>
SharedList<T> MakeRecords(const std::vector<Source>& sources)
{
    SharedList<T> records;
    records.reserve(sources.size());
    for (const Source& source : sources) records.push_back(std::make_shared<T>(source));
    return records;
}

} // namespace tw
