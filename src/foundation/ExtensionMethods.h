/*
 * Helpers for turning an enum member into an int and for shuffling a list.
 */
#pragma once

#include "engine/scene/Random.h"

#include <type_traits>
#include <vector>

namespace tw {

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E member)
{
    return static_cast<int>(member);
}

/// The list in a uniformly random order.
template <class T>
std::vector<T> MixList(std::vector<T> list)
{
    std::vector<T> mixed;
    // Each pass draws from what is left, so no element comes twice. The list is a copy, which
    // leaves the caller's order alone.
    while (!list.empty()) {
        const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()));
        mixed.push_back(std::move(*drawn));
        list.erase(drawn);
    }
    return mixed;
}

} // namespace tw
