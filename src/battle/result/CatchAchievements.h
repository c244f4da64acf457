#pragma once

namespace tw {

struct CaughtFish;

/// Reports what this fish earns, and what the catches before it have added up to.
void ReportCatchAchievements(const CaughtFish& fish);

} // namespace tw
