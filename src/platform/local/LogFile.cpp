/*
 * Appends dated lines to a file that is opened at the first one and stays open until a write fails
 * or the file is full.
 */
#include "platform/local/LogFile.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace tw {

namespace {
constexpr size_t MAX_LINE_BYTES = 2000;
}

void LogFile::Append(int64_t utcMillis, std::string_view line)
{
    std::string text(line.substr(0, MAX_LINE_BYTES));
    std::ranges::replace_if(text, [](unsigned char letter) { return std::iscntrl(letter); }, ' ');

    if (!stream.is_open()) stream.open(path, std::ios::app);
    stream << fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(utcMillis / 1000), text) << std::flush;
    if (!stream) {
        // Closing lets the next Append try to open the file afresh.
        stream.close();
    } else if (static_cast<uintmax_t>(stream.tellp()) >= MAX_BYTES) {
        stream.close();
        std::error_code ignored;
        std::filesystem::rename(path, path.string() + ".1", ignored);
    }
}

} // namespace tw
