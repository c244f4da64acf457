#pragma once

#include <cstdint>

namespace tw::server {

class Database;

/// What a save is given once, when it is made.
struct Founding {
    /// The computer anglers and the contests' targets follow from it.
    int64_t seed = 0;
    int64_t time = 0;
};

/// Brings an empty or older save up to date, and gives its founding, which is `ifNew` for an empty one. Throws
/// StorageError, and changes nothing, for the save of a newer version.
Founding OpenSchema(Database& database, Founding ifNew);

/// The version of the saves that this server writes; one above it is a newer version's.
int64_t SchemaVersion();

} // namespace tw::server
