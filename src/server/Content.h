#pragma once

#include "core/tables/ServerDataVersion.h"
#include "core/tables/ServerGameData.h"
#include "server/store/Catalogue.h"

#include <optional>
#include <string>

namespace tw::server {

/// What the server publishes: the data tables, the catalogue and the localisation table. Whatever is not given comes
/// from the assets when it is first needed, which keeps the work away from the game's first frame.
class Content {
public:
    Content(std::optional<ServerGameData> tables, std::optional<std::string> texts);

    const ServerGameData& Tables();
    const ServerDataVersion& Versions();
    const std::vector<Product>& Products();
    const std::string& Texts();

    /// Where the texts are served. It changes with them.
    const std::string& TextsPath();

private:
    std::optional<ServerGameData> tables;
    std::optional<ServerDataVersion> versions;
    std::optional<std::vector<Product>> products;
    std::optional<std::string> texts;
    std::string textsPath;
};

} // namespace tw::server
