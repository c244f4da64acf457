/*
 * Derives a version for each table by hashing its JSON text, and finds versions by the table's
 * position in TableNames(). Equal text gives equal versions, so anything that alters the dump
 * alters what is compared.
 */
#include "core/tables/ServerDataVersion.h"

#include <algorithm>

namespace tw {

ServerDataVersion ServerDataVersion::Of(const ServerGameData& data)
{
    ServerDataVersion version;
    for (const std::string_view table : ServerGameData::TableNames())
        version[table] = ContentVersion(data.TableJson(table).Dump());
    return version;
}

uint32_t ServerDataVersion::operator[](std::string_view table) const
{
    return versions.at(IndexOf(table));
}

uint32_t& ServerDataVersion::operator[](std::string_view table)
{
    return versions.at(IndexOf(table));
}

size_t ServerDataVersion::IndexOf(std::string_view table)
{
    const auto names = ServerGameData::TableNames();
    // An unknown name gives the number of names, which at() rejects as long as TABLE_COUNT is not
    // larger.
    return static_cast<size_t>(std::ranges::find(names, table) - names.begin());
}

uint32_t ContentVersion(std::string_view text)
{
    constexpr uint32_t FNV_BASIS = 2166136261u;
    constexpr uint32_t FNV_PRIME = 16777619u;
    uint32_t hash = FNV_BASIS;
    // The cast keeps the hash independent of whether char is signed.
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * FNV_PRIME;
    // A hash of 0 becomes 1, since 0 marks a version not yet set.
    return std::max(hash, 1u);
}

} // namespace tw
