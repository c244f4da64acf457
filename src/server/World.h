#pragma once

#include "core/tables/ServerGameData.h"
#include "server/Calendar.h"
#include "server/Random.h"

#include <cstdint>

namespace tw::server {

class Content;
class Database;
struct Settings;

/// Everything outside the account that a request may use. It lasts for one request.
struct World {
    Content& content;
    const ServerGameData& tables;
    const Settings& settings;
    Database& database;
    /// For draws that are made once. What must come out the same on every request makes its own source from `seed`.
    Random& random;
    int64_t seed;
    /// When the save was made.
    int64_t foundingTime;
    int64_t now;

    int64_t Today() const { return DAYS.At(now); }
};

} // namespace tw::server
