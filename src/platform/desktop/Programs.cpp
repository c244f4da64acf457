/*
 * Looks programs up on the PATH and starts them as child processes without waiting for them.
 */
#include "platform/desktop/Programs.h"

#include "core/Strings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace tw {

bool IsProgramInstalled(std::string_view name)
{
    const char* path = std::getenv("PATH");
    return std::ranges::any_of(Split(path ? path : "", ':'), [name](const std::filesystem::path& folder) {
        return access((folder / name).c_str(), X_OK) == 0;
    });
}

bool StartProgram(std::vector<std::string> arguments)
{
    std::vector<char*> pointers;
    // posix_spawnp wants a null-terminated array of mutable pointers; these point into
    // `arguments`, which must not change before the call.
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    // A browser outlives the game, and must not keep the embedded server's ports open.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Closes every descriptor from 3 up in the child, which keeps standard input, output and
    // error.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);

    // An ended child stays a zombie until somebody waits for it.
    if (started) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return started;
}

} // namespace tw
