#pragma once

#include "core/Strings.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

/// Gives an enumeration's members their names at run time. Write it in namespace tw, after the enumeration (or after
/// the class that holds it): `TW_ENUM_NAMES(GearUI::Tabs, ROD, LINE)`.
#define TW_ENUM_NAMES(Type, ...)                                                                                       \
    inline const ::tw::EnumTable<Type>& EnumEntries(Type)                                                              \
    {                                                                                                                  \
        using enum Type;                                                                                               \
        static const auto entries = ::tw::MakeEnumTable<Type>(#__VA_ARGS__, {__VA_ARGS__});                            \
        return entries;                                                                                                \
    }

namespace tw {

template <class E>
using EnumTable = std::vector<std::pair<std::string_view, E>>;

template <class E>
concept NamedEnum = requires(E value) { EnumEntries(value); };

template <class E>
EnumTable<E> MakeEnumTable(std::string_view names, std::initializer_list<E> values)
{
    EnumTable<E> table;
    const E* value = values.begin();
    for (const std::string_view name : Split(names, ',')) table.emplace_back(Trim(name), *value++);
    return table;
}

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value)
{
    for (const auto& [name, member] : EnumEntries(value))
        if (member == value) return name;
    return {};
}

/// The member with exactly that name, or whose number the text holds.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text)
{
    const auto number = ParseNumber<long long>(text);
    for (const auto& [name, member] : EnumEntries(E{}))
        if (name == text || number == static_cast<long long>(member)) return member;
    return std::nullopt;
}

} // namespace tw
