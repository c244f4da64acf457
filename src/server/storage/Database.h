#pragma once

#include "core/Strings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace tw::server {

/// The save file cannot be opened, read or written.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An SQLite file in WAL mode. Values reach a statement only as bound parameters, and statements are prepared once.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<int64_t, std::string_view>>;

    /// One row of a result, valid during the call that receives it.
    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : statement(statement) {}
        int64_t Integer(int column) const;
        int32_t Int32(int column) const { return static_cast<int32_t>(Integer(column)); }
        std::string Text(int column) const;

    private:
        sqlite3_stmt* statement;
    };

    /// Undoes everything since its creation unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();

        bool HasChanges() const;
        void Commit();

    private:
        Database& database;
        int64_t changesAtStart;
    };

    /// Opens or creates the file; an empty path keeps everything in memory.
    explicit Database(const std::filesystem::path& file);

    /// The file, for messages.
    const std::string& Name() const { return name; }

    /// Runs statements that take no parameters.
    void RunScript(const std::string& sql);

    /// Runs one statement and hands each row of its result to `onRow`, which must not run the same statement.
    void Run(std::string_view sql, Parameters parameters, const std::function<void(const Row&)>& onRow = {});

    /// The first column of a query's only row.
    std::optional<int64_t> FindInteger(std::string_view sql, Parameters parameters);
    std::optional<std::string> FindText(std::string_view sql, Parameters parameters);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* Prepared(std::string_view sql);
    void Check(int result) const;

    std::string name;
    std::unique_ptr<sqlite3, Closer> connection;
    StringMap<std::unique_ptr<sqlite3_stmt, Closer>> statements;
};

} // namespace tw::server
