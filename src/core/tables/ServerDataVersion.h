#pragma once

#include "core/tables/ServerGameData.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tw {

/// One version number for each table, all 0 at first. Its JSON is an object with the tables' names as keys.
class ServerDataVersion {
public:
    /// Versions that follow from the content alone, and are never 0.
    static ServerDataVersion Of(const ServerGameData& data);

    /// Throws std::out_of_range for a name that is no table's.
    uint32_t operator[](std::string_view table) const;
    uint32_t& operator[](std::string_view table);

    bool operator==(const ServerDataVersion&) const = default;

    template <class Self, class Visit>
    static void JsonFields(Self& self, const Visit& visit)
    {
        for (const std::string_view table : ServerGameData::TableNames())
            visit(table, self.versions.at(IndexOf(table)));
    }

private:
    static constexpr size_t TABLE_COUNT = 25;

    static size_t IndexOf(std::string_view table);

    std::array<uint32_t, TABLE_COUNT> versions{};
};

/// A number that changes with the text, is the same on every machine, and is never 0.
uint32_t ContentVersion(std::string_view text);

} // namespace tw
