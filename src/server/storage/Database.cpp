/*
 * Wraps one SQLite connection with cached statements, parameter binding and transactions. Run does
 * the main work: it takes a statement from Prepared, binds the values, steps through the rows and
 * resets the statement, and FindInteger and FindText are built on it. Failed calls go through
 * Check, which throws a StorageError. A Transaction that ends without a Commit is rolled back.
 */
#include "server/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace tw::server {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

int Bind(sqlite3_stmt* statement, int index, int64_t value)
{
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, std::string_view text)
{
    // An empty view may hold a null pointer, which SQLite would bind as NULL, so "" is passed
    // instead. SQLITE_STATIC means that the text is not copied and must outlive the run.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

} // namespace

int64_t Database::Row::Integer(int column) const
{
    return sqlite3_column_int64(statement, column);
}

std::string Database::Row::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length comes from SQLite, so text with zero bytes inside stays whole. NULL reads as an
    // empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

Database::Transaction::Transaction(Database& database)
    : database(database), changesAtStart(sqlite3_total_changes64(database.connection.get()))
{
    // IMMEDIATE takes the write lock at once, so a busy database shows up here and not at the
    // first write.
    database.Run("BEGIN IMMEDIATE", {});
}

Database::Transaction::~Transaction()
{
    sqlite3* connection = database.connection.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a Commit. The
    // result is ignored, since a destructor must not throw.
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Database::Transaction::HasChanges() const
{
    return sqlite3_total_changes64(database.connection.get()) != changesAtStart;
}

void Database::Transaction::Commit()
{
    database.Run("COMMIT", {});
}

void Database::Closer::operator()(sqlite3* connection) const
{
    // SQLite refuses to close a connection that still has statements, so the cached ones must be
    // finalized first.
    sqlite3_close(connection);
}

void Database::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) : name(file.empty() ? ":memory:" : file.string())
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(name.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so that it is closed and Check can read its message.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    // With NORMAL a commit survives a crash of the program; a power cut may lose the last ones but never the file.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const std::string& sql)
{
    // Runs several statements in one text, which Run cannot: preparing compiles only the first.
    Check(sqlite3_exec(connection.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::Run(std::string_view sql, Parameters parameters, const std::function<void(const Row&)>& onRow)
{
    // The pointer's deleter resets the statement on every way out, exceptions included, so it can
    // be used again. onRow must not run the same SQL text, as it would get this same statement
    // while it is in use.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> running(Prepared(sql), sqlite3_reset);
    int index = 0;
    for (const auto& parameter : parameters)
        Check(std::visit([&](auto value) { return Bind(running.get(), ++index, value); }, parameter));

    int result = SQLITE_OK;
    while ((result = sqlite3_step(running.get())) == SQLITE_ROW)
        if (onRow) onRow(Row(running.get()));
    if (result != SQLITE_DONE) Check(result);
}

std::optional<int64_t> Database::FindInteger(std::string_view sql, Parameters parameters)
{
    std::optional<int64_t> found;
    // With several rows the last one wins; with none the result stays empty.
    Run(sql, parameters, [&](const Row& row) { found = row.Integer(0); });
    return found;
}

std::optional<std::string> Database::FindText(std::string_view sql, Parameters parameters)
{
    std::optional<std::string> found;
    Run(sql, parameters, [&](const Row& row) { found = row.Text(0); });
    return found;
}

sqlite3_stmt* Database::Prepared(std::string_view sql)
{
    if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a view need not end in a zero. A failure throws before anything
    // is cached.
    Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    statements[std::string(sql)].reset(statement);
    return statement;
}

void Database::Check(int result) const
{
    // SQLite keeps only the latest error message of a connection, so Check must directly follow
    // the call that it judges.
    if (result != SQLITE_OK) throw StorageError(fmt::format("{}: {}", name, sqlite3_errmsg(connection.get())));
}

} // namespace tw::server
