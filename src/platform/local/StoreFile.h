#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace tw {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;
using StoredKeys = std::set<std::string, std::less<>>;

/// One SQLite file of checksummed values by key: the disk side of a PreferenceStore. Failures throw PlatformError.
class StoreFile {
public:
    /// Opens the file and reads it. One that is damaged is renamed to "<name>.damaged-<n>" and started afresh. While
    /// another program holds the file this waits a few seconds, and then throws a PlatformError that names it.
    explicit StoreFile(std::filesystem::path path);

    /// False when the file was missing or damaged, or had never been written to.
    bool WasIntact() const { return intact; }

    /// What the file held when it was opened. Can be taken once.
    StoredValues TakeValues() { return std::move(loaded); }

    /// In one transaction: stores the `keys` that are among `values` and deletes the others.
    void Write(const StoredValues& values, const StoredKeys& keys);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Open();
    void TryOpen();
    void Load();
    void SetAside();

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Closer> database;
    StoredValues loaded;
    bool intact = false;
};

} // namespace tw
