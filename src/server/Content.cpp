/*
 * Loads or builds each published item on first use and keeps it, so later calls return the same
 * object. Versions and catalogue derive from Tables(), and so follow any tables given to the
 * constructor.
 */
#include "server/Content.h"

#include "core/tables/TableSource.h"
#include "core/text/LocalizationCsv.h"

#include <fmt/format.h>

namespace tw::server {

Content::Content(std::optional<ServerGameData> tables, std::optional<std::string> texts)
    : tables(std::move(tables)), texts(std::move(texts))
{}

const ServerGameData& Content::Tables()
{
    if (!tables) tables = LoadGameData();
    return *tables;
}

const ServerDataVersion& Content::Versions()
{
    if (!versions) versions = ServerDataVersion::Of(Tables());
    return *versions;
}

const std::vector<Product>& Content::Products()
{
    if (!products) products = LoadCatalogue(Tables());
    return *products;
}

const std::string& Content::Texts()
{
    if (!texts) texts = BuildLocalizationCsv();
    return *texts;
}

const std::string& Content::TextsPath()
{
    // An empty path means not yet built. A ContentVersion of 0x1a2b would give
    // /localization/00001a2b.csv.
    if (textsPath.empty()) textsPath = fmt::format("/localization/{:08x}.csv", ContentVersion(Texts()));
    return textsPath;
}

} // namespace tw::server
