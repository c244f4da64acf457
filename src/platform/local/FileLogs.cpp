#include "platform/local/FileLogs.h"

#include "core/Log.h"
#include "platform/WallClock.h"

#include <fmt/format.h>

namespace tw {

namespace {
constexpr size_t MAX_BREADCRUMBS = 32;
}

void FileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters)
{
    std::string line(name);
    for (const auto& parameter : parameters) line += fmt::format(" {}={}", parameter.name, parameter.value);
    file.Append(SystemClock().NowMillis(), line);
}

void FileCrashReporter::Log(std::string_view breadcrumb)
{
    if (breadcrumbs.size() == MAX_BREADCRUMBS) breadcrumbs.pop_front();
    breadcrumbs.push_back({SystemClock().NowMillis(), std::string(breadcrumb)});
}

void FileCrashReporter::Report(std::string_view what)
{
    // A step that fails in every frame would otherwise push everything else out of the file.
    if (what == lastReport && breadcrumbs.empty()) return;
    lastReport = what;
    tw::Log::Error(what);
    for (const auto& [time, text] : std::exchange(breadcrumbs, {})) file.Append(time, "  " + text);
    file.Append(SystemClock().NowMillis(), fmt::format("FAULT (account {}) {}", account, what));
}

void FileCrashReporter::SetUserId(std::string_view userId)
{
    // A user id is all that it takes to play an account, so the log holds only enough to tell accounts apart.
    constexpr size_t SHOWN = 4;
    account = "..." + std::string(userId.substr(userId.size() - std::min(SHOWN, userId.size() / 2)));
}

} // namespace tw
