/*
 * Exercises the held gear, baits, card packs and fishery rewards on the tables and the inventory
 * reply of PlayerTest.cpp. Each test begins with the constants sent and one inventory sync done,
 * and most expected numbers are sums of table values, so a changed row there changes results here.
 * Pieces are named by their index in the inventory, not by their table ID.
 */
#include "player/inventory/Inventory.h"

#include "core/tables/QuestRows.h"
#include "data/StageManager.h"
#include "foundation/Achievements.h"
#include "foundation/PrefKey.h"
#include "platform/GamesService.h"
#include "player/PlayerTest.h"
#include "player/fishery/FisheryStar.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

using namespace testing;
using enum SortID;

class Tackle : public PlayerTest {
protected:
    Tackle()
    {
        SendConstants();
        EXPECT_TRUE(SyncInventory());
    }

    static Inventory& Held() { return Inventory::Instance(); }

    void SyncPacks(std::initializer_list<uint64_t> indexes)
    {
        std::vector<CardpackData> packs;
        for (const uint64_t index : indexes) packs.push_back({index});
        Serve(Packet::CARDPACK_SYNC, {{"cardPackData", packs}});
        Held().SyncCardpack();
        Settle();
    }

    // Opening removes a pack from the queue, so this empties it and returns the indexes in queue
    // order.
    static std::vector<uint64_t> TakePacks()
    {
        std::vector<uint64_t> indexes;
        while (const auto pack = Held().OpenCardpack()) indexes.push_back(pack->cardpackIDX);
        return indexes;
    }
};

TEST_F(Tackle, ARecordThatAScreenHoldsOutlivesASyncAndStillNamesItsPiece)
{
    // The sync builds new records, and this one lives on only because it is held here. Upgrading
    // through it must reach the new record with the same index, whose strength goes from 10 to 12
    // by one step of 2.
    const auto shown = Held().GetRod(1);
    SyncInventory();
    EXPECT_NE(Held().EquippedRod(), shown);
    EXPECT_TRUE(shown->Equipped());
    EXPECT_TRUE(Held().UpgradeGear(*shown));
    EXPECT_EQ(Held().EquippedRod()->Strength(), 12u);
    EXPECT_FALSE(Held().UpgradeGear(*shown));
}

TEST_F(Tackle, ARefusedOrGuttedSyncKeepsTheListsAndTheAccount)
{
    // The first reply carries a refusal, the second a success without any lists. Both leave the
    // six rods in place and neither resets or wipes anything.
    for (const Json& reply : {Json{{"ret", REFUSED}}, Json::Object()}) {
        EXPECT_FALSE(SyncInventory(reply));
        EXPECT_TRUE(ShowsOnly("networkerror"));
        EXPECT_THAT(Held().MyRods(), SizeIs(6));
    }
    EXPECT_THAT(screens->actions, IsEmpty());
    EXPECT_EQ(host->wipes, 0);
}

TEST_F(Tackle, AFisheryWithoutARecordResetsTheAccountButAnUnknownPieceOnlyThePreferences)
{
    // Fishery 200 has an equip record, but its rod index 0 matches no held rod. That wipes the
    // preferences and leaves the account alone.
    StageManager::Instance().SetCurrentFisheryID(200);
    EXPECT_FALSE(SyncInventory());
    EXPECT_TRUE(ShowsOnly("networkerror"));
    EXPECT_EQ(host->wipes, 1);
    EXPECT_THAT(screens->actions, IsEmpty());

    // Fishery 300 has no equip record at all, so the player is asked first, and a yes resets the
    // account before the title opens.
    StageManager::Instance().SetCurrentFisheryID(300);
    EXPECT_FALSE(SyncInventory());
    const auto box = host->TakeBox();
    EXPECT_EQ(box.text, Localization::Get("resync_account"));
    box.yes();
    EXPECT_THAT(screens->actions, ElementsAre("reset", "title"));
}

TEST_F(Tackle, APieceIsEquippedAtItsOwnFishery)
{
    // Rod 5 belongs to fishery 200, so it goes into that record while rod 1 stays equipped at the
    // current fishery 100. Rod 6 belongs to fishery 300, which has no record to equip it in.
    EXPECT_TRUE(Held().EquipRod(5));
    EXPECT_EQ(Held().GetEquippedInfo(200)->rodIDX, 5u);
    EXPECT_EQ(Held().EquippedRod()->IDX(), 1u);
    EXPECT_FALSE(Held().EquipRod(6));

    // On code 2 the caller's handler runs before the account is reset.
    Refuse(Packet::EQUIP_GEAR, 2);
    Held().SendEquipGear(ROD, 5, [this](const Reply&) { screens->actions.push_back("caller"); });
    EXPECT_THAT(Sent(Packet::EQUIP_GEAR), ElementsAre(R"({"sortID":11,"invenIDX":5,"areaIDX":200})"));
    EXPECT_THAT(screens->actions, ElementsAre("caller", "reset"));
}

TEST_F(Tackle, OptionsAndDamageComeFromTheEquippedRodAndLine)
{
    const auto info = Held().GetEquippedInfo(100);
    EXPECT_EQ(info->GetOptionValue(GearOption::WEIGHT), 5 + 3 + 3 + 4);
    EXPECT_EQ(info->GetOptionValue(GearOption::BITE), 10 + 6);
    EXPECT_EQ(info->GetOptionValue(GearOption::GOLD), 0);
    EXPECT_EQ(info->GetGearGrade(ROD), 0);
    EXPECT_EQ(info->GetGearGrade(LINE), 1);
    // Rod and line weigh in as 10 * 0.5 + 4 * 1.25 = 10. The common type has power 1, so 10 -
    // 9.994 = 0.006 becomes 0.01 at two decimals; the rare type has power 2, so 100 - 102 = -2.
    EXPECT_FLOAT_EQ(Held().GearDamage(FishSortType::COMMON, 9.994f), 0.01f);
    EXPECT_FLOAT_EQ(Held().GearDamage(FishSortType::RARE, 102), -2);

    // The rod's weight options are gone, which leaves 3 from the line and 4 from the fishery. A
    // target without an option ID is dropped, so the second target reads 0.
    Held().ChangeGear(*Held().EquippedRod(), {EncOption(3, 7), EncOption(0, 7), EncOption()});
    EXPECT_EQ(info->GetOptionValue(GearOption::WEIGHT), 3 + 4);
    EXPECT_EQ(Held().EquippedRod()->Decrypted().Option1Target, 7);
    EXPECT_EQ(Held().EquippedRod()->Decrypted().Option2Target, 0);
}

TEST_F(Tackle, SparesShareFisheryAndGradeAndAreNeitherLockedNorEquipped)
{
    // An upgrade takes two spares. Rod 1 has rods 2 and 3; rod 2 has just rod 3, because rod 1 is
    // equipped; rod 4 is already at the top level 5. Locking rod 3 then leaves rod 1 one short.
    EXPECT_TRUE(Held().GetRod(1)->CheckUpgradable());
    EXPECT_FALSE(Held().GetRod(2)->CheckUpgradable());
    EXPECT_FALSE(Held().GetRod(4)->Upgradable());
    EXPECT_TRUE(Held().ChangeLockState(ROD, 3));
    EXPECT_FALSE(Held().GetRod(1)->CheckUpgradable());

    // The same piece arrives twice but is held once. Its lock flag is not taken over, or it could
    // not be a spare.
    const InvenRod won{{.locked = 1}, 7, 101, 5};
    Held().MakeRod(won);
    Held().MakeRod(won);
    EXPECT_THAT(Held().GetRod(1)->SparePieces(), ElementsAre(Held().GetRod(2), Held().GetRod(7)));
    EXPECT_EQ(Held().GetRod(7)->Level(), 1);
    EXPECT_TRUE(Held().CheckNew(ROD, 100));
    EXPECT_FALSE(Held().CheckNew(LINE, 100));
}

TEST_F(Tackle, LocksSurviveARestartAndADamagedList)
{
    // Locked in the order 4, 2 but saved as "2,4", in the order of the list.
    Held().ChangeLockState(ROD, 4);
    Held().ChangeLockState(ROD, 2);
    Held().SaveLockStatus(ROD);
    EXPECT_EQ(Prefs::GetString(PrefKey::InvenLockRod), "2,4");
    // An unknown index, a word and an empty entry are passed over, and the 2 behind them still
    // counts.
    Prefs::SetString(PrefKey::InvenLockLine, "77,x,,2");

    Relaunch();
    SyncInventory();
    Held().LoadLockStatus(ROD);
    Held().LoadLockStatus(LINE);
    EXPECT_THAT(FindAll(Held().MyRods(), std::mem_fn(&EncInvenGear::Locked)),
                ElementsAre(Held().GetRod(2), Held().GetRod(4)));
    EXPECT_TRUE(Held().GetLine(2)->Locked());
}

TEST_F(Tackle, TheFirstPieceUnlocksABaitAndLaterOnesFollowTheServersTotal)
{
    const auto bait = Held().GetBaitByFishID(3);
    EXPECT_FALSE(bait->Upgradable());
    // Unlocking uses one of the 3 pieces, which leaves 2, and the total of 99 is ignored. The
    // record also takes over the new index 33. Its bite rate is 20 from the level plus the
    // fishery's adjustment of 5.
    Held().AddBait(33, 102, 3, 99);
    EXPECT_EQ(Held().GetBait(33), bait);
    EXPECT_EQ(std::tuple(bait->Level(), bait->Amount(), bait->RateBite()), std::tuple(1, 2, 20 + 5));
    EXPECT_FALSE(bait->CheckUpgradable());

    // A total of 0 means that the pieces are added: 2 + 2 = 4 just pays for the next level. Any
    // other total, such as 40 below, replaces the amount.
    Held().AddBait(33, 0, 2, 0);
    EXPECT_TRUE(bait->CheckUpgradable());
    Held().AddBait(33, 0, 2, 40);
    EXPECT_EQ(bait->Amount(), 40);
}

TEST_F(Tackle, EveryBaitLevelCostsItsOwnPieces)
{
    const auto bait = Held().GetBait(1);
    bait->SendMultiUpgrade({});
    Held().GetBait(9)->SendUpgrade({});
    EXPECT_THAT(Sent(Packet::BAIT_UPGRADE), ElementsAre(R"({"invenIDX":1,"baitLv":1,"levelMax":1})"));

    // Going from level 1 to 3 costs 10 + 15 of the 30 pieces and leaves 5. The later call for
    // level 2 succeeds but neither lowers the level nor charges again.
    EXPECT_TRUE(Held().UpgradeBait(*bait, 3));
    EXPECT_TRUE(Held().UpgradeBait(*bait, 2));
    EXPECT_EQ(std::tuple(bait->Level(), bait->Amount(), bait->MaxWeight()), std::tuple(3, 5, 130));
    EXPECT_FALSE(bait->Upgradable());
}

TEST_F(Tackle, StarsRaiseTheFisheryLevelAndItsBonusesButNotItsWeights)
{
    // Level 1 holds up to 3 stars and level 2 up to 8. Three stars change nothing, the fourth
    // brings level 2, and 3 + 1 + 10 = 14 passes the table. The maximum weight stays at 100
    // although the row of level 2 says 150.
    const auto own = Held().GetFisheryBaitOnFishery(100);
    const ServerQuestMainData quest{{.QuestType = 107, .QuestVal_1 = 200, .QuestVal_2 = 2}};
    EXPECT_TRUE(Held().UpdateBaitRecord(1, 2.5f, 400, 3));
    EXPECT_FALSE(Held().UpdateBaitRecord(1, 2.5f, 400, 3));
    EXPECT_FALSE(Held().CheckQuestInven(quest));

    EXPECT_TRUE(Held().UpdateBaitRecord(2, 1, 100, 1));
    EXPECT_EQ(std::tuple(own->Level(), own->FisheryWgtAdd(), own->MaxWeight()), std::tuple(2, 9, 100));
    EXPECT_TRUE(Held().CheckQuestInven(quest));
    EXPECT_EQ(Held().GetCatchedFishCountOnFishery(100), 2);

    Held().UpdateBaitRecord(3, 1, 100, 10);
    EXPECT_EQ(own->Level(), 2) << "a total beyond the table changes nothing";
}

TEST_F(Tackle, AMissionNeedsASecondCatchAndNeverMovesBack)
{
    const auto bait = Held().GetBaitByFishID(1);
    // A first catch never earns the mission, even at 900 points. From the second on, the 500 of
    // the table decide: 499 fails and 500 passes.
    Held().UpdateBaitRecord(1, 1, 900, 1);
    EXPECT_FALSE(Held().CheckFishMissionReward(1, 900));
    Held().UpdateBaitRecord(1, 1, 499, 1);
    EXPECT_FALSE(Held().CheckFishMissionReward(1, 499));
    EXPECT_TRUE(Held().CheckFishMissionReward(1, 500));

    // Step 0 lies behind the bait's step 1, so the update is ignored and DONE stays.
    Held().UpdateFishMission(*bait, 0, FishMissionState::ING);
    EXPECT_EQ(bait->MissionState(), FishMissionState::DONE);
    Held().UpdateFishMission(*bait, 1, FishMissionState::OVER);
    EXPECT_FALSE(Held().CheckFishMissionReward(1, 900));
}

TEST_F(Tackle, TheBestBaitIsTheLastOfTheHighestUnlockedOrTheFisherysOwn)
{
    EXPECT_EQ(Held().GetBestLevelBait(FishSortType::RARE), 2u);
    // Bait 3 is unlocked at level 1, the same as bait 2, and the later one wins the tie. No fish
    // here is of the legend type, so that falls back to the fishery's own bait 9.
    Held().AddBait(3, 102, 1, 0);
    EXPECT_EQ(Held().GetBestLevelBait(FishSortType::RARE), 3u);
    EXPECT_EQ(Held().GetBestLevelBait(FishSortType::LEGEND), 9u);
    EXPECT_EQ(Held().GetBestLevelBait(FishSortType::COMMON, 200), 10u);
}

TEST_F(Tackle, APackIsQueuedOnceForEachSignIn)
{
    SyncPacks({1, 2});
    EXPECT_EQ(Held().OpenCardpack()->cardpackIDX, 1u);
    // Pack 1 was opened and pack 2 still waits, so only pack 3 is new. Clearing also forgets which
    // packs were seen, which is why pack 1 can be queued again below.
    SyncPacks({1, 2, 3});
    EXPECT_THAT(TakePacks(), ElementsAre(2, 3));

    SyncPacks({4});
    Held().ClearCardpacks();
    SyncPacks({1});
    EXPECT_THAT(TakePacks(), ElementsAre(1));
}

TEST_F(Tackle, AnInterruptedOpeningIsReportedAfterARestart)
{
    // The saved index goes out with the next sync after the restart, and the largest value shows
    // that all 64 bits survive. Once deleted, it is sent as 0.
    Held().SaveLastCardpack(UINT64_MAX);
    Relaunch();
    SyncPacks({});
    Held().DeleteLastCardpack();
    SyncPacks({});
    EXPECT_THAT(Sent(Packet::CARDPACK_SYNC),
                ElementsAre(R"({"cardpackIDX":18446744073709551615})", R"({"cardpackIDX":0})"));
}

TEST_F(Tackle, AFreePackSetsItsCounterOrShowsTheFailure)
{
    const Json reply = Json::Parse(R"({"cardPackData": [{"cardpackIDX": 8}], "freeBaitTime": 55, "freeBaitCnt": 2})");
    Held().OnSyncFreeCardpack({2, reply});
    EXPECT_TRUE(ShowsOnly("ad_fail"));
    EXPECT_FALSE(Held().CheckCardpack());

    Held().OnSyncFreeCardpack({Ret::SUCCESS, reply});
    EXPECT_THAT(TakePacks(), ElementsAre(8));
    EXPECT_EQ(UserData::Instance().FreeCardpackCnt(), 2);
    EXPECT_EQ(Platform::Games().Progress(Achievements::achievement_free_cardpack), 10);
}

TEST_F(Tackle, AFisheryRewardWaitsFromBeingEarnedUntilItIsTaken)
{
    FisheryStar& rewards = FisheryStar::Instance();
    EXPECT_FALSE(rewards.CheckRewardable());
    // The served rewards are those already taken. Fish 2 therefore brings nothing for its own 2
    // stars later, but it lifts the total to 4, which earns the reward for level 2 of the fishery.
    Serve(Packet::FISHERY_REWARD_SYNC, R"({"GetFisheryLvupRewardData": [{"FisheryID": 100, "FisheryLv": 1}],
                                           "GetFishStarRewardData": [{"FishID": 2, "StarCnt": 2}]})");
    rewards.SyncFisheryReward({});
    Settle();
    EXPECT_FALSE(rewards.CheckRewardable());

    Held().UpdateBaitRecord(1, 1, 1, 2);
    EXPECT_TRUE(rewards.CheckRewardable());
    rewards.AddFishStarReward(1, 2);
    EXPECT_FALSE(rewards.CheckRewardable());
    Held().UpdateBaitRecord(2, 1, 1, 2);
    EXPECT_TRUE(rewards.CheckRewardable());
    rewards.AddFisheryLevelReward(100, 2);

    Refuse(Packet::FISHERY_REWARD_SYNC);
    // A refusal must not run the callback, and the rewards taken so far stay marked.
    rewards.SyncFisheryReward([] { ADD_FAILURE() << "called back"; });
    Settle();
    EXPECT_TRUE(ShowsOnly("networkerror"));
    EXPECT_FALSE(rewards.CheckRewardable());
}

} // namespace
} // namespace tw
