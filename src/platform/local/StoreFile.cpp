#include "platform/local/StoreFile.h"

#include "core/Log.h"
#include "core/SaveFile.h"
#include "platform/PlatformError.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <thread>

namespace tw {

namespace fs = std::filesystem;

namespace {
/// Another program reads or writes the file, as a backup tool may do for a moment.
constexpr auto LOCK_WAIT = std::chrono::seconds(3);
constexpr auto LOCK_RETRY = std::chrono::milliseconds(50);

/// The file's content is at fault, and not the disk or the access rights.
class Damaged : public PlatformError {
public:
    using PlatformError::PlatformError;
};

/// Another connection holds a lock that this one needs.
class Locked : public PlatformError {
public:
    using PlatformError::PlatformError;
};

[[noreturn]] void Fail(sqlite3* database)
{
    const char* name = sqlite3_db_filename(database, "main");
    const std::string message = fmt::format("{}: {}", name ? name : "preferences", sqlite3_errmsg(database));
    const int code = sqlite3_errcode(database);
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) throw Damaged(message);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) throw Locked(message);
    throw PlatformError(message);
}

void Execute(sqlite3* database, const char* sql)
{
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database);
}

class Query {
public:
    Query(sqlite3* database, const char* sql) : database(database)
    {
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(database);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query() { sqlite3_finalize(statement); }

    /// Runs the statement to its end with those values for its parameters.
    void Run(std::initializer_list<std::string_view> parameters)
    {
        int index = 0;
        for (const std::string_view bytes : parameters)
            sqlite3_bind_blob64(statement, ++index, bytes.data(), bytes.size(), SQLITE_STATIC);
        NextRow();
        sqlite3_reset(statement);
    }

    bool NextRow()
    {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(database);
        return result == SQLITE_ROW;
    }

    std::string_view Column(int index) const
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
        return {bytes, static_cast<size_t>(sqlite3_column_bytes(statement, index))};
    }

private:
    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// A letter for the kind, and then the value as text.
std::string Encode(const StoredValue& value)
{
    if (const int* number = std::get_if<int>(&value)) return fmt::format("i{}", *number);
    if (const float* number = std::get_if<float>(&value)) return fmt::format("f{}", *number);
    return "s" + std::get<std::string>(value);
}

template <class T>
T DecodeNumber(std::string_view text)
{
    T number{};
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

StoredValue Decode(std::string_view text)
{
    if (text.starts_with('i')) return DecodeNumber<int>(text.substr(1));
    if (text.starts_with('f')) return DecodeNumber<float>(text.substr(1));
    return std::string(text.substr(1));
}

/// FNV-1a. SQLite's own check covers the file's structure and not the values in it.
std::string Checksum(std::string_view key, std::string_view value)
{
    uint64_t hash = 0xCBF29CE484222325;
    for (const std::string_view part : {key, value})
        for (const unsigned char byte : part) hash = (hash ^ byte) * 0x100000001B3;
    return fmt::format("{:016x}", hash);
}

std::string FirstValue(sqlite3* database, const char* sql)
{
    Query query(database, sql);
    return query.NextRow() ? std::string(query.Column(0)) : "";
}
} // namespace

void StoreFile::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

StoreFile::StoreFile(fs::path file) : path(std::move(file))
{
    try {
        Open();
        Load();
    } catch (const Damaged& error) {
        Log::Warning(fmt::format("{}; the file is set aside", error.what()));
        loaded.clear();
        SetAside();
        Open();
    }
}

// The file is held for as long as the game runs, which it cannot be while another program reads it. Such a reader
// usually lets go within moments; one that does not is named, so that the player knows what to close.
void StoreFile::Open()
{
    const auto deadline = std::chrono::steady_clock::now() + LOCK_WAIT;
    for (;;) {
        try {
            return TryOpen();
        } catch (const Locked&) {
            database.reset();
            if (std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(LOCK_RETRY);
        }
    }
    const std::string holder = LockHolder(path);
    throw PlatformError(fmt::format("{} is in use by {}; close it and start the game again", path.string(),
                                    holder.empty() ? "another program" : holder));
}

void StoreFile::TryOpen()
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(path.c_str(), &handle);
    database.reset(handle);
    if (result != SQLITE_OK) throw PlatformError(fmt::format("{}: {}", path.string(), sqlite3_errstr(result)));
    // With a write-ahead log a commit survives a crash without waiting for the disk in the middle of a frame. An empty
    // file has nothing to lose, so the switch to that log need not wait either.
    Execute(handle, "PRAGMA locking_mode = EXCLUSIVE; PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL;"
                    "PRAGMA synchronous = NORMAL; PRAGMA cache_size = 16");
}

void StoreFile::Load()
{
    if (FirstValue(database.get(), "SELECT count(*) FROM sqlite_schema") == "0") return;
    if (FirstValue(database.get(), "PRAGMA quick_check") != "ok") throw Damaged(path.string() + ": broken structure");
    Query rows(database.get(), "SELECT key, value, checksum FROM entry");
    while (rows.NextRow()) {
        if (rows.Column(2) != Checksum(rows.Column(0), rows.Column(1)))
            throw Damaged(path.string() + ": wrong checksum");
        loaded.emplace(rows.Column(0), Decode(rows.Column(1)));
    }
    intact = true;
}

void StoreFile::SetAside()
{
    database.reset();
    try {
        SetAsideDamaged(path);
    } catch (const fs::filesystem_error& error) {
        throw PlatformError(fmt::format("{}: {}", path.string(), error.code().message()));
    }
}

void StoreFile::Write(const StoredValues& values, const StoredKeys& keys)
{
    if (keys.empty()) return;
    try {
        // The table comes with the first values, so that a crash while a file is being restored cannot leave one that
        // looks sound and is empty.
        Execute(database.get(), "BEGIN; CREATE TABLE IF NOT EXISTS entry (key PRIMARY KEY, value, checksum)");
        Query store(database.get(), "REPLACE INTO entry VALUES (?, ?, ?)");
        Query erase(database.get(), "DELETE FROM entry WHERE key = ?");
        for (const std::string& key : keys) {
            if (const auto found = values.find(key); found != values.end()) {
                const std::string value = Encode(found->second);
                store.Run({key, value, Checksum(key, value)});
            } else {
                erase.Run({key});
            }
        }
        Execute(database.get(), "COMMIT");
    } catch (const PlatformError&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace tw
