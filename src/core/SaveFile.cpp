/*
 * Moves a damaged save out of the way under a free numbered name, and finds which process locks a
 * save by asking the kernel through fcntl.
 */
#include "core/SaveFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

namespace tw {

namespace fs = std::filesystem;

namespace {
/// SQLite keeps these beside a file, and the first one may hold commits that the file does not have yet.
constexpr const char* COMPANIONS[] = {"-wal", "-shm"};

std::string ProgramOf(pid_t process)
{
    std::string name;
    // The read fails when the process has already ended, which leaves the name empty and selects
    // the fallback.
    std::getline(std::ifstream(fmt::format("/proc/{}/comm", process)), name);
    return name.empty() ? "another program" : name;
}
} // namespace

fs::path SetAsideDamaged(const fs::path& file)
{
    fs::path aside;
    // The empty path forces a first round, so 1 is tried first; if that name is taken, 2 follows.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* companion : COMPANIONS) {
        // Either companion may be missing, so its error is dropped, while a failed rename of the
        // file itself throws.
        std::error_code absent;
        fs::rename(file.string() + companion, aside.string() + companion, absent);
    }
    fs::rename(file, aside);
    return aside;
}

std::string LockHolder(const fs::path& file)
{
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return {};
    struct flock lock{};
    // F_GETLK only tests. A write lock conflicts with read locks too, and the zero start and
    // length cover the whole file.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const bool asked = fcntl(descriptor, F_GETLK, &lock) == 0;
    close(descriptor);
    if (!asked || lock.l_type == F_UNLCK || lock.l_pid <= 0) return {};
    return fmt::format("{} (process {})", ProgramOf(lock.l_pid), lock.l_pid);
}

} // namespace tw
