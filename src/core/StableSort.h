#pragma once

#include <functional>
#include <iterator>
#include <list>
#include <vector>

namespace tw {

/// Sorts by a key and keeps equal items in their order. The std::stable_sort of libstdc++ 12 calls a function that it
/// has itself deprecated, which clang 19 reports at every use.
template <class T, class Less = std::less<>, class Key = std::identity>
void StableSort(std::vector<T>& items, Less less = {}, Key key = {})
{
    std::list<T> sorted(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    sorted.sort([&](const T& a, const T& b) { return std::invoke(less, std::invoke(key, a), std::invoke(key, b)); });
    items.assign(std::make_move_iterator(sorted.begin()), std::make_move_iterator(sorted.end()));
}

} // namespace tw
