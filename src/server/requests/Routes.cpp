#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr std::array FAMILIES{
    StatusRoutes,  SignInRoutes,       ProfileRoutes,  TutorialRoutes, FishingRoutes,  GearRoutes,
    PackRoutes,    QuestRoutes,        ProgressRoutes, EventRoutes,    AquariumRoutes, MiniGameRoutes,
    RankingRoutes, ChampionshipRoutes, RivalRoutes,    StoreRoutes,    PassRoutes,
};

Routes AllRoutes()
{
    Routes all;
    for (const auto family : FAMILIES) std::ranges::copy(family(), std::back_inserter(all));
    return all;
}

} // namespace

const Route* FindRoute(Endpoint endpoint)
{
    static const Routes routes = AllRoutes();
    return FindBy(routes, &Route::endpoint, endpoint);
}

} // namespace tw::server
