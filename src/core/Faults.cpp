/*
 * Keeps one fault handler for the whole program and passes each report to it, or to the error log
 * while none is set.
 */
#include "core/Faults.h"

#include "core/Log.h"
#include "core/Shutdown.h"

namespace tw {

namespace {
std::function<void(std::string_view)> faultHandler;
const ResetOnShutdown reset{faultHandler};
} // namespace

void ReportFault(std::string_view what)
{
    if (faultHandler)
        faultHandler(what);
    else
        Log::Error(what);
}

void SetFaultHandler(std::function<void(std::string_view)> handler)
{
    faultHandler = std::move(handler);
}

} // namespace tw
