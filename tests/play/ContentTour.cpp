/*
 * Takes a picture of the fish of each fishery in the LevelUpFisheryOpen table, then one of all
 * those fisheries' maps. Each card is a CELL filled in as markup text, and the joined cells fill a
 * SHEET that is parsed and placed under the UI root.
 */
#include "data/GameManager.h"
#include "engine/markup/Template.h"
#include "support/Play.h"
#include "ui/UIIcons.h"
#include "ui/UIManager.h"

namespace tw {
namespace {

constexpr std::string_view SHEET = R"(
<Panel style="page" opaque="true" padding="m"><Grid columns="5" cell="0 166" gap="s">{0}</Grid></Panel>)";

constexpr std::string_view CELL = R"(
<Panel style="card" flow="COLUMN" padding="s" gap="xs">
  <Image sprite="{0}" grow="1"/>
  <Text style="label centered" text="{1}" height="22"/>
</Panel>)";

Node& ShowSheet(std::string_view cells)
{
    return Instantiate(Template::Parse(Format(SHEET, cells)), UIManager::Instance()->Root());
}

TEST_F(Tour, EveryFishAndMap)
{
    StartInLobby();
    const ServerGameData& tables = GameManager::ServerGD();
    // The maps gather over the whole loop while the fish start afresh for each fishery, so the
    // maps' sheet can only come after the loop.
    std::string maps;
    for (const auto& row : tables.LevelUpFisheryOpen) {
        const uint16_t fishery = row.fisheryID();
        maps += Format(CELL, Format("map_thum_{0}", fishery), Format("fishery{0}", fishery));

        std::string fishes;
        for (const ServerFishData* fish : tables.GetFishesOnFishery(fishery))
            fishes += Format(CELL, UIIcons::FishIconName(fish->FishID), fish->NameKey());
        Node& sheet = ShowSheet(fishes);
        Shot(Format("all_fish_{0}", fishery));
        sheet.DestroyNode();
        Frames();
    }
    ShowSheet(maps);
    Shot("all_maps");
}

} // namespace
} // namespace tw
