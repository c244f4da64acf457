/*
 * Exercises the player's record: which parts of a server reply it takes over, how energy returns
 * with time, when free counters reset, and how used items are reported. Energy is granted when the
 * clock is read or the constants arrive, not when Energy() is called, so the order of the reads is
 * part of what is tested. Item uses pile up on the device until SyncUsingExpItem reports them, and
 * a success settles them both for the record and for the season pass.
 */
#include "player/user/UserData.h"

#include "foundation/PrefKey.h"
#include "player/PlayerTest.h"
#include "player/inventory/Inventory.h"
#include "player/pass/SeasonPass.h"

namespace tw {
namespace {

using namespace testing;
using enum ExpItemType;
using Group = UserData::GameInfoID;

// The milliseconds in which one point of energy returns; it has to agree with the constants that
// SendConstants delivers.
constexpr int64_t PERIOD = 300'000;

class PlayerRecord : public PlayerTest {
protected:
    static UserData& User() { return UserData::Instance(); }

    // Names both groups, since SetGameInfo applies just the fields of the groups it is given.
    static void SetEnergy(int16_t points, int64_t dueTime, int16_t cap)
    {
        User().SetGameInfo({.energy = points, .energyTime = dueTime, .chargeEnergyMax = cap},
                           Group::ENERGY | Group::LEVEL);
    }

    // Loading comes first, because it sets the selection from what was saved, or clears it, and
    // would undo a later SetChecked.
    static void OwnItems(int32_t count, std::initializer_list<ExpItemType> selected)
    {
        User().LoadMyExpItem();
        User().SyncExpItemCount({count, count, count, count});
        for (const ExpItemType type : selected) User().GetExpItem(type).SetChecked(true);
    }

    // One cast tries all four kinds; those not selected or used up are left alone by UseExpItem.
    static void Cast()
    {
        for (const ExpItemType type : {BITE, BIG, WEIGHT, POINT}) User().UseExpItem(type);
    }

    /// A season pass whose daily quest 3 counts the casts, one of them counted already.
    void OpenAPassThatCountsCasts()
    {
        Serve(Packet::PASS_SYNC, {{"fisheryID", 100},
                                  {"endTime", Clock().now + 1},
                                  {"passDailyQuestInfo", Json::Parse(R"([{"questID": 3, "qCnt": 1}])")}});
        SeasonPass::Instance().SyncPassInfo({});
        Settle();
    }
};

TEST_F(PlayerRecord, OnlyTheChosenGroupsAreAppliedAndTheRivalCoinNever)
{
    // The gold lies beyond 32 bits, so a narrower type on the way would show.
    const UserData::GameInfo info{.userGold = 5'000'000'000,
                                  .userRP = 7,
                                  .energy = 9,
                                  .userLV = 3,
                                  .userNextEXP = 8,
                                  .userEXP = 2,
                                  .luckItem = 4};
    std::vector<int32_t> levels;
    std::vector<float> gauges;
    User().OnLevel.Connect([&](int32_t level) { levels.push_back(level); });
    User().OnXp.Connect([&](float gauge) { gauges.push_back(gauge); });

    User().SetGameInfo(info, Group::CURRENCY);
    EXPECT_EQ(User().Gold(), 5'000'000'000);
    // A sum of 0 stands for three values that were each left untouched.
    EXPECT_EQ(User().Energy() + User().Level() + User().GetExpItem(BIG).Count(), 0);

    User().SetGameInfo(info, Group::ALL);
    User().SetGameInfo({.userLV = 3, .userEXP = 2}, Group::LEVEL);
    // The record brought a userRP of 7, and even the group ALL does not apply it.
    EXPECT_EQ(User().Rcoin(), 0);
    EXPECT_EQ(User().GetExpItem(BIG).Count(), 4);
    EXPECT_THAT(levels, ElementsAre(3));
    // The gauge is 2 of 8, so 0.25. The second record has no userNextEXP, and the gauge must then
    // be 0 instead of a division by zero. Its level is again 3, so no second level signal is
    // raised.
    EXPECT_THAT(gauges, ElementsAre(0.25f, 0.0f));
}

TEST_F(PlayerRecord, ReadingTheClockGrantsTheDuePointsOnceEvenFromAListener)
{
    SendConstants();
    const int64_t start = Clock().now;
    SetEnergy(5, start + 1, 10);
    // The listener reads the clock in the middle of a grant, which must not hand out the same
    // points again.
    User().OnEnergy.Connect([](int32_t) { User().EnergyTime(); });

    // Points fall due at 1, 300,001 and 600,001 ms after the start, so three are due after 650,000
    // and the next at 900,001.
    Clock().now += 650'000;
    // Reading the energy alone grants nothing; the next line does.
    EXPECT_EQ(User().Energy(), 5);
    EXPECT_EQ(User().EnergyTime(), start + 1 + 3 * PERIOD);
    EXPECT_EQ(User().Energy(), 8);
    // Two points are missing at 8 of 10: one at the next due time and the last a period later.
    EXPECT_EQ(User().EnergyFullTime(), start + 1 + 4 * PERIOD);

    Clock().now += 10 * PERIOD;
    EXPECT_EQ(User().EnergyFullTime(), 0);
    EXPECT_EQ(User().Energy(), 10);
}

TEST_F(PlayerRecord, TheClockRunsOnlyBelowTheCap)
{
    SendConstants();
    SetEnergy(20, 0, 20);
    EXPECT_EQ(User().EnergyTime(), 0);
    // Below the cap without a due time, the clock starts with a full period from now.
    SetEnergy(19, 0, 20);
    EXPECT_EQ(User().EnergyTime(), Clock().now + PERIOD);
    // A due time equal to now counts as reached. The point fills the energy to 20, and the clock
    // stops.
    SetEnergy(19, Clock().now, 20);
    EXPECT_EQ(User().EnergyTime(), 0);
    EXPECT_EQ(User().Energy(), 20);
}

TEST_F(PlayerRecord, EnergyWaitsForTheConstants)
{
    SetEnergy(5, 0, 10);
    // Without the constants the length of a period is unknown, so no due time is set yet.
    EXPECT_EQ(User().EnergyTime(), 0);
    SendConstants();
    EXPECT_EQ(User().EnergyTime(), Clock().now + PERIOD);

    Relaunch();
    // Due one period ago, so one point belongs to that moment and one to now. Neither is granted
    // until the constants are there.
    SetEnergy(5, Clock().now - PERIOD, 10);
    User().EnergyTime();
    EXPECT_EQ(User().Energy(), 5);
    SendConstants();
    // No clock is read in between: the arrival of the constants itself grants the two points, 5 +
    // 2.
    EXPECT_EQ(User().Energy(), 7);
}

TEST_F(PlayerRecord, AFreeCounterReturnsToZeroOnlyAtAResetTimeThatLayAhead)
{
    int resets = 0;
    User().OnFreeGachaReset.Connect([&] { resets++; });
    // This reset time is now and not ahead, so the counter keeps its 2.
    User().SetFreeCardpack(0, 2, Clock().now);
    User().SetFreeGacha(0, 3, Clock().now + 1000);
    Pass(999);
    EXPECT_EQ(User().FreeGachaCnt(), 3);
    Pass(1);
    EXPECT_EQ(User().FreeGachaCnt(), 0);
    EXPECT_EQ(User().FreeCardpackCnt(), 2);
    EXPECT_EQ(resets, 1);
}

TEST_F(PlayerRecord, AShortBalanceOffersTheStoreOnThatTab)
{
    User().SetJewel(10);
    EXPECT_TRUE(User().CheckCharge(SortID::JEWEL, 10));
    // The player has no such coins, yet the check passes: for this kind it does not hold the
    // player back.
    EXPECT_TRUE(User().CheckCharge(SortID::RP, 10));
    // A balance equal to the price was enough above; one jewel short opens the box.
    EXPECT_FALSE(User().CheckCharge(SortID::JEWEL, 11));
    const auto box = host->TakeBox();
    EXPECT_EQ(box.text, Localization::Get("askbuyjewel"));
    box.yes();
    EXPECT_THAT(screens->actions, ElementsAre("store JEWEL"));
}

TEST_F(PlayerRecord, TheReportChargesEveryCastAndCountsForThePass)
{
    SendConstants();
    OpenAPassThatCountsCasts();
    OwnItems(2, {WEIGHT, POINT});
    Cast();
    EXPECT_TRUE(User().UsableExpItems());
    Cast();
    EXPECT_FALSE(User().UsableExpItems());

    Serve(Packet::USE_ITEMS, R"({"energy": 6, "energyTime": 77, "weightItem": 0, "sonarItem": 5})");
    bool reported = false;
    User().SyncUsingExpItem([&] { reported = true; });
    // Two casts of two items each: 2 of either item and an energy of 4, which is 2 for each cast
    // and not for each item.
    EXPECT_THAT(Sent(Packet::USE_ITEMS),
                ElementsAre(R"({"energy":4,"weightItem":2,"ratioItem":0,"luckItem":0,"sonarItem":2})"));
    // The pass had counted 1 and adds the two casts, not the four items spent.
    EXPECT_THAT(Sent(Packet::PASS_QUEST_PROGRESS), ElementsAre(R"({"qType":1,"questID":3,"qCnt":3})"));
    EXPECT_TRUE(reported);
    EXPECT_EQ(User().Energy(), 6);
    // The reply leaves none of this item, so its selection is dropped, while the other has 5 left
    // and stays selected.
    EXPECT_FALSE(User().GetExpItem(WEIGHT).Checked());
    EXPECT_TRUE(User().GetExpItem(POINT).Checked());
    EXPECT_EQ(User().GetExpItem(POINT).TempCount(), 2);

    // A cast without a new item use still costs its 2 energy, and the items already settled are
    // not reported again.
    User().SyncUsingExpItem();
    EXPECT_THAT(Sent(Packet::USE_ITEMS),
                ElementsAre(R"({"energy":2,"weightItem":0,"ratioItem":0,"luckItem":0,"sonarItem":0})"));
}

TEST_F(PlayerRecord, ARefusedReportAndItsRepeatCountTheCastsForThePassOnce)
{
    OpenAPassThatCountsCasts();
    OwnItems(2, {WEIGHT, POINT});
    Cast();
    Refuse(Packet::USE_ITEMS);
    User().SyncUsingExpItem();
    Settle();
    // The casts reach the pass with a successful report, so a refusal sends nothing.
    EXPECT_THAT(Sent(Packet::PASS_QUEST_PROGRESS), IsEmpty());

    Serve(Packet::USE_ITEMS, R"({"energy": 6, "weightItem": 1, "sonarItem": 1})");
    User().SyncUsingExpItem();
    Settle();
    // Covers the refused request and its repeat: both carry the same uses. The pass then gets 1 +
    // 1 = 2, once.
    EXPECT_THAT(Sent(Packet::USE_ITEMS), Each(HasSubstr(R"("weightItem":1,"ratioItem":0,"luckItem":0,"sonarItem":1)")));
    EXPECT_THAT(Sent(Packet::PASS_QUEST_PROGRESS), ElementsAre(R"({"qType":1,"questID":3,"qCnt":2})"));
}

TEST_F(PlayerRecord, UnreportedItemsAndTheSelectionSurviveARefusalAndARestart)
{
    OwnItems(3, {BIG});
    Cast();
    // Saved while the use is still unreported, so that the relaunch below can find it.
    User().SaveMyExpItem();
    Refuse(Packet::USE_ITEMS);
    // The callback belongs to a success, so a refusal must not run it.
    User().SyncUsingExpItem([] { ADD_FAILURE() << "called back"; });
    Settle();

    Relaunch();
    EXPECT_TRUE(User().LoadMyExpItem());
    EXPECT_EQ(User().GetExpItem(BIG).UsedCount(), 1);
    EXPECT_TRUE(User().GetExpItem(BIG).Checked());

    // Text that breaks off in the middle cannot be parsed: the load fails and leaves nothing
    // selected.
    Prefs::SetString(PrefKey::ExpItem, R"({"itemData": [{"type": 2, "cou)");
    EXPECT_FALSE(User().LoadMyExpItem());
    EXPECT_FALSE(User().GetExpItem(BIG).Checked());
}

TEST_F(PlayerRecord, TheBiteItemNeedsAFishsBaitAndAGuideSpendsNothing)
{
    SyncInventory();
    OwnItems(1, {BITE});
    // No fish's bait is on the hook, so the item cannot be used although it is owned and selected.
    EXPECT_FALSE(User().UseExpItem(BITE));

    Inventory::Instance().EquipBait(1);
    screens->guidePlaying = true;
    // During a guide the use succeeds without spending. That is why the single item can be used
    // once more afterwards and is gone only then.
    EXPECT_TRUE(User().UseExpItem(BITE));
    screens->guidePlaying = false;
    EXPECT_TRUE(User().UseExpItem(BITE));
    EXPECT_FALSE(User().UseExpItem(BITE));
}

} // namespace
} // namespace tw
