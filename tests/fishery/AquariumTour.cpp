/*
 * Walks through the aquarium screens and takes named pictures, with no expectations of its own
 * beyond the taps finding their targets. One tour goes through the popups and palettes, one sells
 * from an outdated tank and one visits the tank of each fishery in the server data.
 */
#include "core/Format.h"
#include "data/GameManager.h"
#include "server/account/Catches.h"
#include "support/KeptFish.h"
#include "support/Play.h"

namespace tw {

TEST_F(Tour, Aquarium)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.Give(SortID::GOLD, 12000);
        StockTank(account, 14, 15);
    });
    ClosePopups();
    Tap("MainUI/aquarium");
    Shot("aquarium", 2);
    Tap("AquariumUI/menu");
    Tap("AquariumUI/fishGrid/AquariumFishListItem[2]");
    Tap("AquariumUI/detailViewItem/lock");
    Shot("aquarium_locked_fish");
    Tap("AquariumUI/fishGrid/AquariumFishListItem[1]");
    Shot("aquarium_fish");
    Tap("AquariumUI/sellAll");
    Shot("aquarium_sell_all");
    Back();
    Tap("AquariumUI/expand");
    Shot("aquarium_expand");
    Back();
    // The shelf has been open since the first tap on this button; this one puts it away, so the
    // palettes are pictured over the tank.
    Tap("AquariumUI/menu");
    Tap("AquariumUI/lighting");
    for (int palette = 1; palette < 8; ++palette) {
        Tap(Format("AquariumColorPopup/palette[{0}]", palette));
        Shot(Format("aquarium_palette_{0}", palette));
    }
    Back();
    Shot("aquarium_watching", 6);
}

TEST_F(Tour, AquariumSoldFromAStaleTank)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        StockTank(account, 4, 5);
    });
    // Edited after the lobby has loaded, so the client still offers four fish while the server
    // will sell three.
    Account().Edit([](server::Account& account) { account.State<server::KeptFishes>().fish.front().locked = true; });
    ClosePopups();
    Tap("MainUI/aquarium");
    Tap("AquariumUI/menu");
    Tap("AquariumUI/sellAll");
    Tap("AquariumSellPopup/sell");
    Shot("aquarium_sold_partly", 0.5f);
}

TEST_F(Tour, AquariumOfEveryFishery)
{
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    Tap("MainUI/aquarium");
    Tap("AquariumUI/menu");
    Shot("aquarium_empty");
    Wait(5);
    // Taken from the data table, so a fishery added there gets its picture without a change here.
    for (const auto& row : GameManager::ServerGD().LevelUpFisheryOpen) {
        OpenMenu(MenuID::AQUARIUM, std::to_string(row.fisheryID()));
        Shot(Format("tank_{0}", row.fisheryID()));
    }
}

} // namespace tw
