/*
 * Runs the server as a child process that cannot outlive its owner: the constructor starts it, and
 * End or the destructor signals it and collects its exit status.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <utility>

namespace tw {

/// `tidewhirl-server`, which is built beside the tests.
class ServerProcess {
public:
    ServerProcess(const std::string& address, const std::filesystem::path& dataDir, std::string_view key)
    {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("tidewhirl-server");
        const std::string setting = "TIDEWHIRL_KEY=" + std::string(key);
        // Both arrays only point into the strings above, and must end with null.
        const char* arguments[]{program.c_str(), "--bind", address.c_str(), "--data-dir", dataDir.c_str(), nullptr};
        const char* environment[]{setting.c_str(), nullptr};
        if (posix_spawn(&pid, arguments[0], nullptr, nullptr, const_cast<char**>(arguments),
                        const_cast<char**>(environment)))
            throw std::runtime_error("cannot start " + program);
    }

    // A copy would signal and wait for the same process twice.
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess() { End(SIGKILL); }

    /// Sends the signal, or none for 0, and gives the exit status; -1 when the process was killed.
    int End(int signal)
    {
        // kill with 0 would signal the tests' own process group.
        if (pid == 0) return -1;
        kill(pid, signal);
        int status = 0;
        // Clearing pid first makes a second End, such as the destructor's, do nothing.
        waitpid(std::exchange(pid, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid = 0;
};

} // namespace tw
