#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tw::server {

/// What became of the save as the server opened it.
enum class SaveFound {
    /// It was sound, or kept in memory.
    SOUND,
    /// There was none yet, nor a copy of one.
    NEW,
    /// It was damaged, empty or missing, and its copy took its place.
    RESTORED,
    /// It was damaged or empty, or missing beside a damaged copy, and a new save began. What was damaged is kept as
    /// "<name>.damaged-<n>".
    LOST,
};

/// Makes the save at `file` fit to open before the server opens it: one that is damaged, empty or missing is replaced
/// by its copy "<file>.copy" when that is sound, and the damaged file is kept as "<file>.damaged-<n>". Without a sound
/// copy, `startAfresh` lets a new save begin; otherwise this throws StorageError, which names the file, and changes
/// nothing. An empty path is a save in memory, which is always SOUND.
SaveFound RecoverSave(const std::filesystem::path& file, bool startAfresh);

/// Keeps "<file>.copy" a sound copy of the save, from a thread of its own so that no request waits for it: a few
/// seconds after the commits of another connection, and once more at its end. A copy that would not be sound is not
/// made, and the one before it stays.
class SaveCopier {
public:
    /// Copies nothing for an empty path.
    explicit SaveCopier(std::filesystem::path file);
    SaveCopier(const SaveCopier&) = delete;
    ~SaveCopier();

private:
    void Run();

    std::filesystem::path file;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread thread;
};

} // namespace tw::server
