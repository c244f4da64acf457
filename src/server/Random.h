#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace tw::server {

/// A random source (SplitMix64) that gives the same draws on every platform, so that what is derived from a saved seed
/// stays the same.
class Random {
public:
    /// A source of its own for every list of keys.
    Random(std::initializer_list<int64_t> keys)
    {
        for (const int64_t key : keys) state = Next() ^ static_cast<uint64_t>(key);
    }

    uint64_t Next()
    {
        uint64_t bits = state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// 0 to `count` - 1.
    size_t Below(size_t count)
    {
        if (count == 0) throw std::out_of_range("there is nothing to draw from");
        return Next() % count;
    }

    /// From `low` up to, but without, `high`.
    double Between(double low, double high) { return low + (high - low) * static_cast<double>(Next() >> 11) * 0x1p-53; }

    bool Chance(double percent) { return Between(0, 100) < percent; }

    template <class Range>
    auto Pick(const Range& items)
    {
        return items[Below(std::size(items))];
    }

    /// Up to `count` different items, in random order.
    template <class T>
    std::vector<T> Sample(std::vector<T> items, size_t count)
    {
        count = std::min(count, items.size());
        for (size_t i = 0; i < count; ++i) std::swap(items[i], items[i + Below(items.size() - i)]);
        items.resize(count);
        return items;
    }

    /// An item, each as likely as its weight says.
    template <class Range, class Weight>
    auto PickWeighted(const Range& items, Weight weightOf)
    {
        double total = 0;
        for (const auto& item : items) total += std::invoke(weightOf, item);
        double rest = Between(0, total);
        for (const auto& item : items)
            if ((rest -= std::invoke(weightOf, item)) < 0) return item;
        return Pick(items);
    }

private:
    uint64_t state = 0;
};

} // namespace tw::server
