/*
 * Answers the requests that need no account: the server's state, the versions of the data tables,
 * one table by name, and the Apple token check. The handlers take the World in place of an
 * Account.
 */
#include "server/Content.h"
#include "server/Settings.h"
#include "server/requests/Routes.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

Json Status(World& world, const Request& request)
{
    // Addresses are built from the host that the request used, so the game keeps to the name by
    // which it reached the server.
    return {{"status", world.settings.status},
            {"message", world.settings.message},
            {"serverip", request.Host()},
            {"updateURL", world.settings.updateURL},
            {"localeURL", fmt::format("http://{}:{}{}", request.Host(), Port::STATUS, world.content.TextsPath())}};
}

Json TableVersions(World& world, const Request&)
{
    return world.content.Versions();
}

Json OneTable(World& world, const Request& request)
{
    const auto name = request.Get<std::string>("type");
    // Only a listed name gets as far as TableJson.
    Require(Contains(ServerGameData::TableNames(), name));
    return {{name, world.tables.TableJson(name)}};
}

/// No sign-in of this server hands out such a token, so none is valid.
Json CheckAppleToken(World&, const Request&)
{
    throw Refusal{};
}

} // namespace

Routes StatusRoutes()
{
    return {{Packet::SERVER_STATUS, Status},
            {Packet::DATA_VERSION, TableVersions},
            {Packet::DATA_TABLE, OneTable},
            {Packet::APPLE_TOKEN, CheckAppleToken}};
}

} // namespace tw::server
