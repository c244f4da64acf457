#pragma once

#include "server/Lists.h"
#include "server/Request.h"
#include "server/account/Account.h"

#include <variant>
#include <vector>

namespace tw::server {

/// Answers a request of a signed-in player with the keys of its reply. "ret" is 1 unless it is among them.
using Handler = Json (*)(Account&, const Request&);

/// The same for a request that needs no account.
using OpenHandler = Json (*)(World&, const Request&);

/// A reply with another code than 1. Unlike a Refusal it carries keys, and keeps what the request changed.
inline Json WithCode(int code, Json keys = {})
{
    keys["ret"] = code;
    return keys;
}

struct Route {
    Endpoint endpoint;
    std::variant<Handler, OpenHandler> handler;
};

using Routes = std::vector<Route>;

const Routes& AllRoutes();

// One family a file.
Routes StatusRoutes();
Routes SignInRoutes();
Routes ProfileRoutes();
Routes TutorialRoutes();
Routes FishingRoutes();
Routes GearRoutes();
Routes PackRoutes();
Routes QuestRoutes();
Routes ProgressRoutes();
Routes EventRoutes();
Routes AquariumRoutes();
Routes MiniGameRoutes();
Routes RankingRoutes();
Routes ChampionshipRoutes();
Routes RivalRoutes();
Routes StoreRoutes();
Routes PassRoutes();

} // namespace tw::server
