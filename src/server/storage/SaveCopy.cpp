#include "server/storage/SaveCopy.h"

#include "core/Json.h"
#include "core/Log.h"
#include "core/SaveFile.h"
#include "server/storage/Database.h"
#include "server/storage/Schema.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace tw::server {

namespace fs = std::filesystem;

namespace {

constexpr auto COPY_INTERVAL = std::chrono::seconds(2);

/// What a look at one file finds.
enum class Content { MISSING, EMPTY, DAMAGED, SOUND };

/// SQLite's checks cover the structure of the file and its indexes; the saved states are texts that they do not read,
/// so those are parsed as the server would.
constexpr const char* TEXTS_TO_PARSE[] = {"SELECT json FROM sections", "SELECT reply FROM replies"};

/// The content is at fault, and not the disk, the access rights or another program.
bool IsDamage(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR || code == SQLITE_FORMAT;
}

class Connection {
public:
    Connection(const fs::path& file, int flags)
    {
        result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
        if (handle) sqlite3_busy_timeout(handle, BUSY_TIMEOUT_MS);
    }
    Connection(const Connection&) = delete;
    ~Connection() { sqlite3_close(handle); }

    int Opened() const { return result; }
    sqlite3* Handle() const { return handle; }

    /// Hands each row's first column to `onRow`, and gives SQLite's result code.
    template <class OnRow>
    int Each(const char* sql, OnRow onRow) const
    {
        sqlite3_stmt* statement = nullptr;
        int code = sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            if (!onRow(std::string_view(text ? text : "", sqlite3_column_bytes(statement, 0)))) code = SQLITE_CORRUPT;
            if (code == SQLITE_ROW) code = SQLITE_OK;
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE ? SQLITE_OK : code;
    }

    std::string Message() const { return sqlite3_errmsg(handle); }

private:
    static constexpr int BUSY_TIMEOUT_MS = 2000;
    sqlite3* handle = nullptr;
    int result = SQLITE_OK;
};

/// The first column of the first row, or nothing when the statement fails.
std::optional<std::string> First(const Connection& save, const char* sql, int& code)
{
    std::optional<std::string> first;
    if (code == SQLITE_OK)
        code = save.Each(sql, [&](std::string_view value) {
            if (!first) first = value;
            return true;
        });
    return first;
}

Content Judge(const Connection& save, const fs::path& file)
{
    int code = save.Opened();
    const auto tables = First(save, "SELECT count(*) FROM sqlite_schema", code);
    if (code == SQLITE_OK && tables == "0") return Content::EMPTY;
    const auto version = First(save, "PRAGMA user_version", code);
    const int64_t number = code == SQLITE_OK ? std::stoll(version.value_or("0")) : 0;
    // A newer version's save may hold what this one cannot read, and opening the save refuses it untouched.
    if (code == SQLITE_OK && number > SchemaVersion()) return Content::SOUND;
    // A save gets its version in the commit that makes its tables, so tables without one are damage, such as a few
    // bytes spoilt in the file's head, which would otherwise read as a version that no game ever wrote.
    if (code == SQLITE_OK && number < 1) return Content::DAMAGED;
    if (First(save, "PRAGMA integrity_check", code) != "ok" && code == SQLITE_OK) return Content::DAMAGED;
    for (const char* sql : TEXTS_TO_PARSE)
        if (code == SQLITE_OK)
            code = save.Each(sql, [](std::string_view text) { return Json::TryParse(text).has_value(); });
    if (code == SQLITE_OK) return Content::SOUND;
    if (IsDamage(code)) return Content::DAMAGED;
    throw StorageError(fmt::format("{}: {}", file.string(), save.Message()));
}

Content Inspect(const fs::path& file)
{
    if (!fs::exists(file)) return Content::MISSING;
    const Connection save(file, SQLITE_OPEN_READWRITE);
    return Judge(save, file);
}

void RemoveCompanions(const fs::path& file)
{
    for (const char* ending : {"-wal", "-shm"}) fs::remove(file.string() + ending);
}

void Remove(const fs::path& file)
{
    fs::remove(file);
    RemoveCompanions(file);
}

/// Copies the whole of one file into another that is made afresh, as one consistent state. The copy keeps no log of
/// its own beside it, which could outlive it and be taken for the log of the next one.
void Copy(sqlite3* from, const fs::path& to)
{
    Remove(to);
    const Connection target(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqlite3_backup* backup =
        target.Opened() == SQLITE_OK ? sqlite3_backup_init(target.Handle(), "main", from, "main") : nullptr;
    int code = backup ? sqlite3_backup_step(backup, -1) : SQLITE_CANTOPEN;
    if (backup) sqlite3_backup_finish(backup);
    if (code == SQLITE_DONE)
        code = sqlite3_exec(target.Handle(), "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        throw StorageError(fmt::format("{}: {}", to.string(), target.Handle() ? target.Message() : "cannot open"));
}

/// Puts a file that is no use out of the way: one that holds nothing is removed, one that is damaged is kept.
fs::path Clear(const fs::path& file, Content content)
{
    if (content == Content::DAMAGED) return SetAsideDamaged(file);
    Remove(file);
    return {};
}

std::string Describe(Content content)
{
    switch (content) {
    case Content::MISSING: return "is missing";
    case Content::EMPTY: return "is empty";
    case Content::DAMAGED: return "is damaged";
    case Content::SOUND: return "is sound";
    }
    return {};
}

fs::path CopyOf(const fs::path& file)
{
    return file.string() + ".copy";
}

/// Held while one copy is made and put in place. Two servers on one folder would otherwise write the same files at
/// once, and each spoil the other's copy; with it they take turns, and the copy is always the last one taken.
class CopyTurn {
public:
    explicit CopyTurn(const fs::path& save)
    {
        const std::string file = save.string() + ".copy-lock";
        descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        int locked = descriptor < 0 ? -1 : flock(descriptor, LOCK_EX);
        while (locked != 0 && errno == EINTR) locked = flock(descriptor, LOCK_EX);
        if (locked == 0) return;
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        throw StorageError(fmt::format("{}: {}", file, std::strerror(error)));
    }
    CopyTurn(const CopyTurn&) = delete;
    ~CopyTurn()
    {
        if (descriptor >= 0) close(descriptor);
    }

private:
    int descriptor = -1;
};

} // namespace

SaveFound RecoverSave(const fs::path& file, bool startAfresh)
{
    if (file.empty()) return SaveFound::SOUND;
    const Content save = Inspect(file);
    if (save == Content::SOUND) return SaveFound::SOUND;
    const fs::path copy = CopyOf(file);
    const Content kept = Inspect(copy);
    if (save == Content::MISSING && kept == Content::MISSING) {
        Remove(file);
        Log::Info(fmt::format("There is no save in {} yet, nor a copy of one; a new save begins", file.string()));
        return SaveFound::NEW;
    }

    if (kept == Content::SOUND) {
        const fs::path aside = Clear(file, save);
        const Connection source(copy, SQLITE_OPEN_READONLY);
        Copy(source.Handle(), file);
        Log::Warning(fmt::format("{} {}, and was restored from {}{}", file.string(), Describe(save), copy.string(),
                                 aside.empty() ? "" : fmt::format("; the damaged file is kept as {}", aside.string())));
        return SaveFound::RESTORED;
    }

    const std::string what =
        fmt::format("{} {}, and {}", file.string(), Describe(save),
                    kept == Content::MISSING ? "there is no copy of it"
                                             : fmt::format("its copy {} {}", copy.string(), Describe(kept)));
    if (!startAfresh)
        throw StorageError(fmt::format("{}. Nothing was changed; to begin a new save, move these files away", what));
    const fs::path aside = Clear(file, save);
    if (kept != Content::MISSING) Clear(copy, kept);
    Log::Error(fmt::format("{}. A new save begins{}", what,
                           aside.empty() ? "" : fmt::format("; the damaged file is kept as {}", aside.string())));
    return SaveFound::LOST;
}

SaveCopier::SaveCopier(fs::path save) : file(std::move(save))
{
    if (!file.empty()) thread = std::thread(&SaveCopier::Run, this);
}

SaveCopier::~SaveCopier()
{
    if (!thread.joinable()) return;
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

// Runs on the copier's thread. It reads the save in a transaction of its own, which the server's commits never wait
// for; the copy is made beside the old one and takes its name only once it has proved sound.
void SaveCopier::Run()
{
    const Connection save(file, SQLITE_OPEN_READWRITE);
    const fs::path copy = CopyOf(file);
    const fs::path next = file.string() + ".copy-next";
    std::string copiedVersion;
    bool failing = false;
    bool first = true;
    bool last = false;
    while (!last) {
        {
            std::unique_lock lock(mutex);
            last = wake.wait_for(lock, first ? std::chrono::seconds(0) : COPY_INTERVAL, [this] { return stopping; });
            first = false;
        }
        int code = SQLITE_OK;
        const std::string version = First(save, "PRAGMA data_version", code).value_or("");
        if (version.empty() || version == copiedVersion) continue;
        try {
            const CopyTurn turn(file);
            Copy(save.Handle(), next);
            if (Inspect(next) != Content::SOUND) throw StorageError(file.string() + " looks damaged");
            RemoveCompanions(copy);
            fs::rename(next, copy);
            copiedVersion = version;
            failing = false;
            Remove(next);
        } catch (const std::exception& error) {
            // A full disk would say the same every few seconds.
            if (!std::exchange(failing, true))
                Log::Warning(fmt::format("The save was not copied, and its copy stays as it was: {}", error.what()));
        }
    }
}

} // namespace tw::server
