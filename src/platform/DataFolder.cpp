/*
 * Chooses, creates and locks the folder for saved data. The constructor makes the folder, tests
 * that it can be written and then takes a lock on game.lock, which lasts until the destructor
 * closes the descriptor.
 */
#include "platform/DataFolder.h"

#include "platform/PlatformError.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace tw {

namespace fs = std::filesystem;

namespace {
fs::path FromEnvironment(const char* name)
{
    // A relative path counts as unset, so XDG_DATA_HOME=data falls through to HOME.
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? value : "";
}

[[noreturn]] void RefuseFolder(const fs::path& path, std::error_code error)
{
    throw PlatformError(fmt::format("cannot write to the data folder {}: {}", path.string(), error.message()));
}

std::error_code LastError()
{
    return {errno, std::generic_category()};
}
} // namespace

fs::path DataFolder::DefaultPath()
{
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "tidewhirl";
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) return home / ".local/share/tidewhirl";
    throw PlatformError("there is no home folder to save in; name a folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& folder) : path(folder)
{
    std::error_code error;
    // create_directories is true only when it made the folder, so one that was already there keeps
    // its permissions.
    if (fs::create_directories(path, error)) fs::permissions(path, fs::perms::owner_all, error);
    if (error) RefuseFolder(path, error);
    if (access(path.c_str(), W_OK | X_OK) != 0) RefuseFolder(path, LastError());

    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, and with it the
    // lock.
    lockFile = open((path / "game.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lockFile < 0) RefuseFolder(path, LastError());
    if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(lockFile);
        throw PlatformError(fmt::format("another game is already running on the data folder {}", path.string()));
    }
}

DataFolder::~DataFolder()
{
    // The lock goes with the descriptor, so the game.lock left on disk blocks nobody.
    close(lockFile);
}

} // namespace tw
