#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace tw {

/// A text file of dated lines that cannot grow for ever: when full it becomes "<name>.1", in place of the last one.
/// A disk that refuses loses lines and nothing else.
class LogFile {
public:
    static constexpr uintmax_t MAX_BYTES = 256 * 1024;

    explicit LogFile(std::filesystem::path path) : path(std::move(path)) {}

    /// Control characters become blanks, so that one entry is one line.
    void Append(int64_t utcMillis, std::string_view line);

private:
    std::filesystem::path path;
    std::ofstream stream;
};

} // namespace tw
