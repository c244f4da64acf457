#pragma once

#include <filesystem>
#include <string>

namespace tw {

// What the game's and the server's SQLite saves have in common when one is found damaged or in use.

/// Moves a damaged save, with its write-ahead log and index beside it, to "<name>.damaged-<n>" with the first free n,
/// so that nothing of it is lost and the name is free for a sound file. Returns the new name; throws
/// std::filesystem::filesystem_error when the file cannot be moved.
std::filesystem::path SetAsideDamaged(const std::filesystem::path& file);

/// The program of another process that holds a lock on the file, as "sqlite3 (process 4242)"; empty when there is
/// none or it cannot be told. Call it only while this process has the file closed: closing a descriptor of a file
/// drops every lock that the process holds on it.
std::string LockHolder(const std::filesystem::path& file);

} // namespace tw
