/*
 * Carries a save forward by running the SQL steps it has not had yet. The save's own user_version
 * counts the steps it has taken, so an empty file, which reads as 0, goes through the same path as
 * an old one. OpenSchema does this in one transaction, and SchemaVersion lets Judge tell a newer
 * save from a damaged one.
 */
#include "server/storage/Schema.h"

#include "server/storage/Database.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

/// Step n turns a save of version n into one of version n + 1. A released step never changes.
constexpr std::array UPGRADES{R"(
    CREATE TABLE founding (seed INTEGER NOT NULL, time INTEGER NOT NULL);

    CREATE TABLE accounts (
        id INTEGER PRIMARY KEY,
        user_id TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        level INTEGER NOT NULL DEFAULT 1,
        picture INTEGER NOT NULL DEFAULT 0,
        country TEXT NOT NULL DEFAULT '',
        language TEXT NOT NULL DEFAULT '',
        device TEXT NOT NULL DEFAULT '',
        social_type INTEGER NOT NULL DEFAULT 0,
        social_id TEXT NOT NULL DEFAULT '',
        login_time INTEGER NOT NULL DEFAULT 0,
        resync INTEGER NOT NULL DEFAULT 0);
    CREATE UNIQUE INDEX accounts_by_provider ON accounts (social_type, social_id) WHERE social_type != 0;

    CREATE TABLE sections (
        account INTEGER NOT NULL REFERENCES accounts,
        name TEXT NOT NULL,
        json TEXT NOT NULL,
        PRIMARY KEY (account, name));

    CREATE TABLE scores (
        board TEXT NOT NULL,
        round INTEGER NOT NULL,
        account INTEGER NOT NULL REFERENCES accounts,
        score INTEGER NOT NULL,
        tally INTEGER NOT NULL,
        time INTEGER NOT NULL,
        PRIMARY KEY (board, round, account)) WITHOUT ROWID;

    CREATE TABLE replies (
        id INTEGER PRIMARY KEY,
        device TEXT NOT NULL,
        time INTEGER NOT NULL,
        packet INTEGER NOT NULL,
        request TEXT NOT NULL,
        reply TEXT NOT NULL);
    CREATE INDEX replies_by_device ON replies (device, id, time);
)",
                              // Devices prove themselves with a key, and linked accounts are found by the provider's
                              // token. A provider's id, which anyone may name, no longer has to be unique.
                              R"(
    ALTER TABLE accounts ADD COLUMN device_key TEXT NOT NULL DEFAULT '';
    ALTER TABLE accounts ADD COLUMN social_key TEXT NOT NULL DEFAULT '';
    DROP INDEX accounts_by_provider;
    CREATE UNIQUE INDEX accounts_by_token ON accounts (social_type, social_key) WHERE social_key != '';
)"};

} // namespace

Founding OpenSchema(Database& database, Founding ifNew)
{
    // Begun before the version is read, so an exception in any step undoes them all. The tables
    // and their version also land in one commit, which Judge counts on when it takes tables
    // without a version for damage.
    Database::Transaction transaction(database);
    const auto version = static_cast<size_t>(database.FindInteger("PRAGMA user_version", {}).value());
    // A negative version becomes a huge size_t and is refused here too.
    if (version > UPGRADES.size()) throw StorageError(database.Name() + ": saved by a newer version of the game");
    for (size_t step = version; step < UPGRADES.size(); ++step)
        database.RunScript(fmt::format("{}; PRAGMA user_version = {}", UPGRADES[step], step + 1));
    if (version == 0) database.Run("INSERT INTO founding VALUES (?, ?)", {ifNew.seed, ifNew.time});

    Founding founding;
    // Read back even for a new save, so that an older one gives its stored founding and `ifNew`
    // plays no part.
    database.Run("SELECT seed, time FROM founding", {},
                 [&](const Database::Row& row) { founding = {row.Integer(0), row.Integer(1)}; });
    transaction.Commit();
    return founding;
}

int64_t SchemaVersion()
{
    return static_cast<int64_t>(UPGRADES.size());
}

} // namespace tw::server
