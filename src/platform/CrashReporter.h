#pragma once

#include <string_view>

namespace tw {

/// Keeps what is needed to understand a fault afterwards. It stays on this machine.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;

    /// Leaves a breadcrumb. The latest ones go into the next report.
    virtual void Log(std::string_view breadcrumb) = 0;

    /// Writes a report. Game code calls ReportFault, which the app leads here.
    virtual void Report(std::string_view what) = 0;

    /// Names the account in the reports that follow.
    virtual void SetUserId(std::string_view userId) = 0;
};

} // namespace tw
