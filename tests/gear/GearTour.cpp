/*
 * Walks the gear and fishery screens as a player would and takes named pictures along the way. The
 * tours prepare a server account in the callback given to StartInLobby, then drive the client by
 * node paths. Steps build on one another: a tap on a grid cell decides which piece the later
 * upgrade or reroll acts on, so reordering taps changes the pictures.
 */
#include "fishery/select/FisheryOpenPopup.h"
#include "server/account/Gear.h"
#include "support/Play.h"

namespace tw {

namespace {

void StockTackle(server::Arranger& account)
{
    account.OpenFishery(400);
    account.Set(SortID::GOLD, 12480);
    account.Set(SortID::JEWEL, 1350);
    // Ten IDs, handed out as a rod and a line alike: 101 twice, 102 three times, 103 four times,
    // 104 once. The repeats leave spare pieces of the same ID.
    for (const uint16_t gearID : {104, 103, 102, 102, 103, 102, 103, 101, 101, 103}) {
        account.Give(SortID::ROD, 1, gearID);
        account.Give(SortID::LINE, 1, gearID);
    }
}

} // namespace

TEST_F(Tour, GearScreen)
{
    StartInLobby([](server::Arranger& account) {
        StockTackle(account);
        account.EquipGear(SortID::ROD, 102, 10);
        account.EquipGear(SortID::ROD, 102, 4);
    });
    ClosePopups();
    Tap("MainUI/gear");
    Shot("gear-rods");
    Tap("GearUI/rodGrid/001");
    Tap("GearUI/lock");
    Shot("gear-rod-locked", 2);
    Tap("GearUI/upgrade");
    Shot("gear-upgrade-no-parts");
    Back();
    Tap("GearUI/rodGrid/011");
    Shot("gear-rod-top-level");
    Tap("GearUI/upgrade");
    Shot("gear-upgrade-top-level");
    Back();
    Tap("GearUI/lineTab");
    Tap("GearUI/lineGrid/002");
    Shot("gear-lines");
}

TEST_F(Tour, GearWorkshop)
{
    StartInLobby(StockTackle);
    ClosePopups();
    Tap("MainUI/gear");
    Tap("GearUI/rodGrid/002");
    Tap("GearUI/upgrade");
    Tap("GearUpgradePopup/GearUpgradeListItem[0]");
    Tap("GearUpgradePopup/GearUpgradeListItem[1]");
    Shot("gear-upgrade");
    // Both pictures below follow from this one tap, so a step put between them shifts the moment
    // the second one catches.
    TapAt(Reach("GearUpgradePopup/upgrade"));
    Shot("gear-upgrade-charging", 0.6f);
    Shot("gear-upgraded", 0.45f);
    Back();

    // No cell is tapped again, so the reroll carries on from the selection made for the upgrade.
    Tap("GearUI/reroll");
    Tap("GearOptionPopup/OptionChangeListItem[0]");
    Shot("gear-reroll", 3);
    TapAt(Reach("GearOptionPopup/reroll"));
    Shot("gear-rerolling", 0.7f);
    Wait(3);
    Tap("GearOptionPopup/values");
    Shot("gear-option-values");
    Back();
    Back();

    Tap("GearUI/exchange");
    Tap("GearExchangePopup/GearExchangeListItem[1]");
    Tap("GearExchangePopup/GearExchangeListItem[3]");
    Shot("gear-exchange");
    Tap("GearExchangePopup/checkAll");
    TapAt(Reach("GearExchangePopup/exchange"));
    Shot("gear-exchanged", 0.35f);
}

TEST_F(Tour, GearWithoutOptions)
{
    uint64_t rod = 0;
    StartInLobby([&](server::Arranger& account) {
        account.SkipTutorial();
        rod = account.Give(SortID::ROD, 1, 101);
        // Give returns the key by which FindGear picks out this one rod, whose options are then
        // emptied.
        account.Edit([&](server::Account& edited) { server::FindGear(edited, SortID::ROD, rod)->options.clear(); });
    });
    ClosePopups();
    Tap("MainUI/gear");
    Tap("GearUI/rodGrid/001");
    Tap("GearUI/reroll");
    Tap("GearOptionPopup/reroll");
    Shot("gear-reroll-no-options", 0.5f);
}

TEST_F(Tour, FisherySelect)
{
    StartInLobby([](server::Arranger& account) {
        account.OpenFishery(400);
        account.LandFish(1, 1.4f);
    });
    ClosePopups();
    Tap("MainUI/fishery");
    Shot("fishery-select");
    Tap("FisherySelectUI/1100");
    Shot("fishery-select-locked");
    Tap("FisherySelectUI/close");
    // Created directly, with no tap leading to it, for the same 400 the account was given.
    FisheryOpenPopup::Create(400);
    Shot("fishery-open");
}

} // namespace tw
