/*
 * Holds the one PlayerHost that all callers share; a later Install destroys the earlier host, and
 * shutdown destroys the last.
 */
#include "player/PlayerHost.h"

#include "core/Shutdown.h"

#include <stdexcept>

namespace tw {
namespace {

std::unique_ptr<PlayerHost> installed;

} // namespace

void PlayerHost::Install(std::unique_ptr<PlayerHost> host)
{
    installed = std::move(host);
    AtShutdown([] { installed.reset(); });
}

PlayerHost& PlayerHost::Current()
{
    if (!installed) throw std::logic_error("no PlayerHost is installed");
    return *installed;
}

} // namespace tw
