/*
 * Passes each message to one shared spdlog logger on standard error.
 */
#include "core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace tw::Log {

namespace {
spdlog::logger& Logger()
{
    // Made once, on first use, because spdlog refuses a second logger of the same name.
    static const auto logger = spdlog::stderr_color_mt("tidewhirl");
    return *logger;
}
} // namespace

void Info(std::string_view message)
{
    Logger().info(message);
}
void Warning(std::string_view message)
{
    Logger().warn(message);
}
void Error(std::string_view message)
{
    Logger().error(message);
}

} // namespace tw::Log
