/*
 * Follows a catch through the server's packets, from the cast that pays for it to its sale or its
 * place in the aquarium. USE_ITEMS pays with energy and boosters, FISHING_RESULT uses that cast up
 * and leaves a landed fish pending, and SELL_OR_KEEP settles it. Tests that are not about paying
 * let Arrange supply casts, items or gear, and `now` is moved to let energy or a cooldown run.
 */
#include "core/rules/CatchRules.h"
#include "server/ServerTest.h"
#include "server/account/Fisheries.h"
#include "server/account/Gear.h"
#include "server/storage/Database.h"

namespace tw::server {

namespace {

constexpr int64_t CHARGE_MS = Balance::ENERGY_CHARGE_SECONDS * SECOND_MS;
constexpr int FULL = Balance::EnergyCap(1);

struct Fishing : ServerTest {
    static Json Casts(int energy, int sonars = 0)
    {
        return {{"energy", energy}, {"weightItem", 0}, {"ratioItem", 0}, {"luckItem", 0}, {"sonarItem", sonars}};
    }

    // The price of 99999 must have no effect: the server pays what it stored with the catch.
    Json Sell(uint16_t fishID)
    {
        return Send(Packet::SELL_OR_KEEP, {{"processType", 1}, {"fishID", fishID}, {"fishPrice", 99999}});
    }
    Json Keep(uint16_t fishID) { return Send(Packet::SELL_OR_KEEP, {{"processType", 2}, {"fishID", fishID}}); }
    Json Aquarium(Json palettes = Json::Array()) { return Ask(Packet::AQUARIUM_SYNC, {{"paletteInfo", palettes}}); }
};

TEST_F(Fishing, EnergyRegeneratesInPhaseAndStopsAtTheCap)
{
    const Json first = Ask(Packet::USE_ITEMS, Casts(3));
    const int64_t due = now + CHARGE_MS;
    EXPECT_EQ(first["energyTime"], due);

    // After one and a half charges one point is back, and FULL - 3 + 1 - 1 leaves FULL - 3. The
    // next is due two charges after the first cast, not a full charge from now, so the half
    // already waited is kept.
    now += CHARGE_MS * 3 / 2;
    const Json second = Ask(Packet::USE_ITEMS, Casts(1));
    EXPECT_EQ(second["energy"], FULL - 3);
    EXPECT_EQ(second["energyTime"], due + CHARGE_MS);

    now += DAY_MS;
    EXPECT_EQ(LogIn()["energy"], FULL);
    // A gift may go over the cap. A day later the 10 extra points are still there and none has
    // been added, and energyTime 0 says that none is due.
    Arrange().Give(SortID::ENERGY, 10);
    now += DAY_MS;
    const Json surplus = Ask(Packet::USE_ITEMS, Casts(1));
    EXPECT_EQ(surplus["energy"], FULL + 9);
    EXPECT_EQ(surplus["energyTime"], 0);
}

TEST_F(Fishing, ACastTakesWhatThereIsButNeedsEnergyAndGivesNothing)
{
    Arrange().Give(SortID::ITEM_POINT, 2);
    EXPECT_EQ(Code(Packet::USE_ITEMS, Casts(1, -5)), REFUSED);
    EXPECT_EQ(Code(Packet::USE_ITEMS, Casts(0)), REFUSED);
    EXPECT_EQ(Holding(SortID::ENERGY), FULL);
    EXPECT_EQ(Ask(Packet::USE_ITEMS, Casts(1, 1))["sonarItem"], 1);
    // FULL - 1 points and one sonar are left, less than is asked for. The cast takes what there
    // is, and the next one is refused for lack of energy.
    EXPECT_EQ(Ask(Packet::USE_ITEMS, Casts(FULL, 3))["sonarItem"], 0);
    EXPECT_EQ(Code(Packet::USE_ITEMS, Casts(1)), REFUSED);
}

TEST_F(Fishing, ALandedFishIsRecordedAndSoldOnceAtItsStoredPrice)
{
    const Json fish = LandedFish(1, 1.3f);
    const Json reply = Fight(fish);
    EXPECT_GT(reply.Get<int>("getXP"), 0);
    EXPECT_EQ(reply["userEXP"], reply["getXP"]);
    EXPECT_EQ(reply["energy"], FULL);
    EXPECT_EQ(Sell(2)["ret"], 2);
    EXPECT_EQ(Sell(1)["userGold"], Balance::STARTING_GOLD + fish.Get<int>("fishPrice"));
    EXPECT_EQ(Sell(1)["ret"], 2);

    Fight(LandedFish(1, 0.8f));
    const Json bait = BaitRecord(100);
    EXPECT_EQ(bait["catchCnt"], 2);
    EXPECT_EQ(bait["bestPoint"], fish["fishPoint"]);
    EXPECT_EQ(bait.Get<float>("bestWeight"), fish.Get<float>("fishWeight"));
    EXPECT_EQ(bait["BaitLv"], 0);
}

TEST_F(Fishing, ALostFishSendsTheTotalsAndLeavesNothingToSell)
{
    for (const int ending : {2, 3, 4, 6}) {
        Json report = LandedFish(1);
        report["battleResult"] = ending;
        const Json reply = Fight(report);
        EXPECT_EQ(reply["energy"], FULL);
        EXPECT_EQ(reply["userEXP"], 0);
    }
    EXPECT_EQ(Sell(1)["ret"], 2);
}

TEST_F(Fishing, ImpossibleFishAreRefused)
{
    // Each of these is merged into an otherwise valid report. The last two are whole reports: a
    // fish at ratio 9 and a species from fishery 200.
    const Json changes[]{
        {{"battleResult", 5}}, {{"fishID", 9999}},  {{"fishType", 3}},
        {{"fishStar", 3}},     {{"fishStar", 1}},   {{"fishWeight", 0}},
        {{"fishPoint", 5000}}, {{"fishPoint", -1}}, {{"fishPrice", 999}},
        {{"fishPrice", -1}},   LandedFish(1, 9),    LandedFish(Tables().GetFishesOnFishery(200).front()->FishID)};
    // One cast serves the whole list, because a refusal does not use it up. The valid report at
    // the end shows that it is still there.
    Arrange().PayForCast();
    for (const Json& change : changes) {
        Json report = LandedFish(1);
        report.Merge(change);
        EXPECT_EQ(Code(Packet::FISHING_RESULT, report), REFUSED) << change.Dump();
    }
    EXPECT_EQ(Code(Packet::FISHING_RESULT, LandedFish(1)), 1) << "a refusal keeps the cast";
}

TEST_F(Fishing, EachPaidCastIsFollowedByOneFightAtMost)
{
    Json lost = LandedFish(1);
    lost["battleResult"] = 6;
    for (const Json& report : {LandedFish(1), lost})
        EXPECT_EQ(Code(Packet::FISHING_RESULT, report), REFUSED) << "no cast";
    EXPECT_EQ(Code(Packet::USE_ITEMS, Casts(0)), REFUSED);
    EXPECT_EQ(Code(Packet::FISHING_RESULT, LandedFish(1)), REFUSED) << "a refused cast";

    Ask(Packet::USE_ITEMS, Casts(1));
    // The body is built once, so both posts are the same request. The resend gets the first reply
    // again and no second experience, while a newly built report is refused.
    const Json report = me.Body(LandedFish(1), ++now);
    const Json reply = Post(Packet::FISHING_RESULT, report);
    EXPECT_EQ(reply["ret"], 1);
    EXPECT_EQ(Post(Packet::FISHING_RESULT, report), reply) << "a resend";
    EXPECT_EQ(Code(Packet::FISHING_RESULT, LandedFish(1)), REFUSED) << "a second fight";
    EXPECT_EQ(Holding(SortID::XP), reply.Get<int>("getXP"));

    // Two casts in a row allow one fight, not two, and a lost fish uses it up as well.
    Ask(Packet::USE_ITEMS, Casts(1));
    Ask(Packet::USE_ITEMS, Casts(1));
    Ask(Packet::FISHING_RESULT, lost);
    EXPECT_EQ(Code(Packet::FISHING_RESULT, LandedFish(1)), REFUSED) << "casts that bring no fight add up to none";
}

TEST_F(Fishing, AnAccountSavedBeforeCastsWerePaidForMayEndTheFightUnderWayOnce)
{
    UseDataFolder();
    EXPECT_EQ(Code(Packet::FISHING_RESULT, LandedFish(1)), REFUSED) << "a new account";
    // Removing the 'cast' section gives the stored account the form of one saved without it. Such
    // an account gets one fight, and a ratio of 1.45, which otherwise takes a booster or the right
    // bait, is let through.
    Database(folder.path / "server.db").RunScript("DELETE FROM sections WHERE name = 'cast'");
    const Json boosted = LandedFish(1, 1.45f);
    EXPECT_EQ(Code(Packet::FISHING_RESULT, boosted), 1) << "its cast may have had a weight booster";
    EXPECT_EQ(Code(Packet::FISHING_RESULT, LandedFish(1)), REFUSED);
}

TEST_F(Fishing, ACatchIsJudgedByTheGearAndBaitEquippedAtItsFishery)
{
    const auto baitOf = [](uint16_t fishID) {
        return Tables().BaitData.Find([&](const auto& row) { return row.FishID == fishID; })->BaitID;
    };
    constexpr uint16_t LINE_GOLD_10 = 54;
    const Json heavy = LandedFish(1, 1.45f);
    Json dearer = LandedFish(1);
    dearer["fishPrice"] =
        Rules::FishPrice(Tables().GetFishDataByID(1)->FishBasePrice, dearer.Get<uint8_t>("fishStar"), 10);
    // The points include the bonus for a combo of 100 with the given line. {0, 1} fits the starter
    // gear, while {1, 1} claims more than that gear earns.
    const auto withCombo = [](Rules::ComboGear line) {
        Json report = LandedFish(1);
        report["comboCnt"] = 100;
        report["fishPoint"] = report.Get<int>("fishPoint") + Rules::ComboBonus({0, 1}, line, 100);
        return report;
    };
    const Json combo = withCombo({0, 1});
    const Json betterLineCombo = withCombo({1, 1});

    const auto pay = [&] { Arrange().PayForCast(); };
    // One booster is named in the request whatever is held. With 0 held the cast is still paid for
    // but brings no booster, so the heavy fish is refused.
    const auto payWithWeightBooster = [&](int held) {
        Arrange().Set(SortID::ITEM_WEIGHT, held);
        Ask(Packet::USE_ITEMS, {{"energy", 1}, {"weightItem", 1}, {"ratioItem", 0}, {"luckItem", 0}, {"sonarItem", 0}});
    };
    const struct {
        const char* name;
        std::function<void()> arrange;
        const Json& report;
        int code;
    } cases[]{
        {"heavier than the fishery's bait brings", pay, heavy, REFUSED},
        {"with its own bait", [&] { Arrange().EquipBait(baitOf(1), 3), pay(); }, heavy, 1},
        {"with another species' bait", [&] { Arrange().EquipBait(baitOf(2), 10), pay(); }, heavy, REFUSED},
        {"after a cast with a weight booster", [&] { payWithWeightBooster(1); }, heavy, 1},
        {"after a cast that named a booster it lacked", [&] { payWithWeightBooster(0); }, heavy, REFUSED},
        {"dearer than the gear sells", pay, dearer, REFUSED},
        {"with a line that sells dearer",
         [&] {
             // The option goes on the line equipped at fishery 100, so that the gear sells at the
             // price worked out for the dearer report.
             Arrange().Edit([](Account& account) {
                 FindGear(account, SortID::LINE, Require(FindFishery(account, 100)).line)->options = {LINE_GOLD_10};
             });
             pay();
         },
         dearer, 1},
        {"with the combo bonus of the starter gear", pay, combo, 1},
        {"with the combo bonus of a better line", pay, betterLineCombo, REFUSED},
    };
    for (const auto& [name, arrange, report, code] : cases) {
        // A new guest for each case keeps the gear, boosters and casts of one out of the next. The
        // helpers act on `me`, so it is replaced before arrange runs.
        me = Guest(name);
        arrange();
        EXPECT_EQ(Code(Packet::FISHING_RESULT, report), code) << name;
    }
}

TEST_F(Fishing, EverySpeciesIsAcceptedOnBothSidesOfEveryStarBound)
{
    Arrange().ReachLevel(Balance::MAX_LEVEL);
    size_t turn = 0;
    for (const ServerFishData& fish : Tables().FishData) {
        // Species take the bounds in turn: the first uses entry 1, the ninth entry 9 and the tenth
        // entry 1 again. Bounds are in hundredths, so 150 would mean a ratio of 1.5.
        const float bound = static_cast<float>(Rules::STAR_GRADES[1 + turn++ % 9].bound) / 100;
        EquipBaitOf(fish.FishID);
        for (const float ratio : {bound - 1e-6f, bound + 1e-6f}) Fight(LandedFish(fish.FishID, ratio));
    }
}

TEST_F(Fishing, AFullTankLeavesTheCatchPendingUntilItIsEnlarged)
{
    const int size = Tables().FishTankSizeData[0].Size();
    for (int i = 0; i < size; ++i) Arrange().KeepFish(2);
    Fight(LandedFish(1));
    // The catch stays pending after ret 3, so the Keep below succeeds without another fight.
    EXPECT_EQ(Keep(1)["ret"], 3);

    const auto expand = [&](int to) {
        return Send(Packet::AQUARIUM_EXPAND, {{"fishtankAreaID", 100}, {"tankSize", to}});
    };
    // A tank grows one step at a time. The same size is asked for again once it is next in line,
    // and then it is the empty purse that stops it.
    EXPECT_EQ(expand(size + 2)["ret"], REFUSED);
    const Json enlarged = expand(size + 1);
    EXPECT_EQ(enlarged["userGold"], Balance::STARTING_GOLD - Tables().FishTankSizeData[1].CostValue());
    EXPECT_EQ(enlarged["userJewel"], Balance::STARTING_JEWELS);
    Arrange().Set(SortID::GOLD, 0);
    EXPECT_EQ(expand(size + 2)["ret"], REFUSED);

    const Json kept = Keep(1);
    const Json aquarium = Aquarium();
    EXPECT_EQ(aquarium["fishData"].Items().front()["fishtankIDX"], kept["fishtankIDX"]);
    EXPECT_EQ(aquarium["fishtankData"].Items().front()["fishtankSize"], size + 1);
}

// A game whose aquarium is out of date may list fish that have gone or been locked since.
TEST_F(Fishing, KeptFishAreSoldWhereTheyAreThereAndNeverWhileLocked)
{
    const int price = LandedFish(1).Get<int>("fishPrice");
    for (int fish = 0; fish < 3; ++fish) Arrange().KeepFish(1);
    const auto flip = [&] { return Ask(Packet::AQUARIUM_LOCK, {{"fishtankIDX", 2}})["lockState"]; };
    EXPECT_EQ(flip(), 1);

    // Fish 1 is sold once, 2 is locked, the second 1 has already gone and 9 does not exist. One
    // price is paid, and ret 3 comes with the list of the two fish left.
    const Json partly = Send(Packet::AQUARIUM_SELL, {{"fishList", "1,2,1,9"}});
    EXPECT_EQ(partly["ret"], 3);
    EXPECT_EQ(partly["getGold"], price);
    EXPECT_EQ(partly["userGold"], Balance::STARTING_GOLD + price);
    EXPECT_EQ(partly["fishData"], Aquarium()["fishData"]);
    ASSERT_EQ(partly["fishData"].Items().size(), 2u);
    EXPECT_EQ(EntryWith(partly["fishData"], "fishtankIDX", 2)["lockState"], 1);

    EXPECT_EQ(flip(), 0);
    const Json sold = Send(Packet::AQUARIUM_SELL, {{"fishList", "3,2"}});
    EXPECT_EQ(sold["ret"], 1);
    EXPECT_FALSE(sold.Has("fishData"));
    EXPECT_EQ(sold["userGold"], Balance::STARTING_GOLD + 3 * price);
    EXPECT_EQ(Aquarium()["fishData"], Json::Array());
}

TEST_F(Fishing, PalettesAreStoredAndStaleOnesSkipped)
{
    const auto choice = [](int fishery, int palette) {
        return Json{{"fishtankAreaID", fishery}, {"PaletteID", palette}};
    };
    // The entry for fishery 200 is skipped without spoiling the one for 100. Palette 8 is skipped
    // in the same way and leaves 7 in place.
    EXPECT_EQ(Aquarium(std::vector{choice(100, 7), choice(200, 1)})["fishtankData"].Items().front()["PaletteID"], 7);
    EXPECT_EQ(Aquarium(std::vector{choice(100, 8)})["fishtankData"].Items().front()["PaletteID"], 7);
}

TEST_F(Fishing, AMiniGameSlotPaysPossibleGoldAndThenCoolsDown)
{
    const auto claim = [&](int slot, int gold) {
        return Send(Packet::MINIGAME_REWARD, {{"getIDX", slot}, {"getGold", gold}});
    };
    const Json paid = claim(2, 130);
    const int64_t freeTime = now + Balance::MINIGAME_COOLDOWN_MS;
    EXPECT_EQ(paid["SlotAbleTime2"], freeTime);
    // Slot 2 is cooling down, and 4 and -1 are not slots. Slot 1 is free, but 51, 100'000 and -50
    // are not amounts that a game can bring.
    for (const auto& [slot, gold] : {std::pair{2, 50}, {4, 50}, {-1, 50}, {1, 51}, {1, 100'000}, {1, -50}})
        EXPECT_EQ(claim(slot, gold)["ret"], 2) << slot << ' ' << gold;
    EXPECT_EQ(claim(0, 50)["userGold"], Balance::STARTING_GOLD + 130);
    // The slot opens at the very time it reported, not a moment later.
    now = freeTime;
    EXPECT_EQ(claim(2, 50)["ret"], 1);
}

} // namespace

} // namespace tw::server
