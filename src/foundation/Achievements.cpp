#include "foundation/Achievements.h"

#include "platform/GamesService.h"
#include "platform/Platform.h"

namespace tw {

void Achievements::Unlock(std::string_view id)
{
    Platform::Games().ReportProgress(id, GamesService::COMPLETE);
}

} // namespace tw
