#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace tw::server {

/// The first item whose field has the value, or null.
template <class Range, class Field, class Value>
auto* FindBy(Range& items, Field field, const Value& value)
{
    const auto found = std::ranges::find(items, value, field);
    return found == std::ranges::end(items) ? nullptr : &*found;
}

template <class Range, class Value>
bool Contains(const Range& items, const Value& value)
{
    return std::ranges::find(items, value) != std::ranges::end(items);
}

/// What `make` gives for each item.
template <class Range, class Make>
auto Map(const Range& items, Make make)
{
    std::vector<std::decay_t<decltype(std::invoke(make, *std::ranges::begin(items)))>> made;
    for (const auto& item : items) made.push_back(std::invoke(make, item));
    return made;
}

} // namespace tw::server
