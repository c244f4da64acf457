/*
 * Joins the routes of all request families into one list.
 */
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr std::array FAMILIES{
    StatusRoutes,  SignInRoutes,       ProfileRoutes,  TutorialRoutes, FishingRoutes,  GearRoutes,
    PackRoutes,    QuestRoutes,        ProgressRoutes, EventRoutes,    AquariumRoutes, MiniGameRoutes,
    RankingRoutes, ChampionshipRoutes, RivalRoutes,    StoreRoutes,    PassRoutes,
};

} // namespace

const Routes& AllRoutes()
{
    // Built at the first call and shared afterwards, so callers may keep the reference. A new
    // family is served only once FAMILIES names it.
    static const Routes routes = [] {
        Routes all;
        for (const auto family : FAMILIES) std::ranges::copy(family(), std::back_inserter(all));
        return all;
    }();
    return routes;
}

} // namespace tw::server
