#pragma once

#include "platform/AnalyticsService.h"
#include "platform/CrashReporter.h"
#include "platform/local/LogFile.h"

#include <deque>
#include <string>

namespace tw {

/// Writes each event as a line of a file.
class FileAnalytics final : public AnalyticsService {
public:
    explicit FileAnalytics(std::filesystem::path path) : file(std::move(path)) {}

    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    LogFile file;
};

/// Writes each report to a file, after the breadcrumbs that led to it.
class FileCrashReporter final : public CrashReporter {
public:
    explicit FileCrashReporter(std::filesystem::path path) : file(std::move(path)) {}

    void Log(std::string_view breadcrumb) override;
    void Report(std::string_view what) override;
    void SetUserId(std::string_view userId) override;

private:
    struct Breadcrumb {
        int64_t time = 0;
        std::string text;
    };

    LogFile file;
    std::deque<Breadcrumb> breadcrumbs;
    std::string account = "none";
    std::string lastReport;
};

} // namespace tw
