/*
 * Sends guide packets straight to a server with the tutorial switched on, and checks what it
 * saves, pays out and waives as a guest moves through the steps. The fixture logs in a guest on a
 * new device, and a test then puts it at the step it needs by saving that step. A saved step never
 * goes back, so the order of the saves matters.
 */
#include "core/rules/GuideRules.h"
#include "server/ServerTest.h"

namespace tw::server {

namespace {

struct Guide : ServerTest {
    Guide()
    {
        server->SetSettings({.tutorial = true});
        me = Guest("new-device");
    }

    Json Save(int step) { return Send(Packet::GUIDE_STEP, {{"guideStep", step}}); }
    Json Reward(int index) { return Send(Packet::GUIDE_REWARD, {{"rewardIdx", index}}); }
};

TEST_F(Guide, OnlySavedIdsAreTakenAndNeverBackwards)
{
    EXPECT_EQ(LogIn()["guideStep"], 1);
    EXPECT_EQ(Save(111)["ret"], REFUSED);
    EXPECT_EQ(Save(112)["guideStep"], 112);
    // A lower step is not refused; the reply carries the step still held, 112.
    EXPECT_EQ(Save(101)["guideStep"], 112);
    Arrange().SetGuideStep(Rules::GUIDE_NONE);
    EXPECT_EQ(Save(101)["ret"], REFUSED);
}

TEST_F(Guide, EachRewardIsPaidOnceWhenItsStepIsReached)
{
    using namespace Rules;
    // The rows rise by step because one account runs through them all. The first claim of a row is
    // made at the step of the row before: the pack is refused at 1001 and paid at 1101.
    const std::tuple<int, int, SortID> rewards[]{{112, GUIDE_REWARD_BAIT, SortID::BAIT},
                                                 {610, GUIDE_REWARD_GOLD, SortID::GOLD},
                                                 {1001, GUIDE_REWARD_WEIGHT_ITEM, SortID::ITEM_WEIGHT},
                                                 {1101, GUIDE_REWARD_PACK, SortID::PACK_BAIT_BIG}};
    for (const auto& [saved, index, kind] : rewards) {
        EXPECT_EQ(Reward(index)["ret"], REFUSED) << index;
        Save(saved);
        EXPECT_EQ(Reward(index)["sortID"], kind);
        EXPECT_EQ(Reward(index)["ret"], 2);
    }
    EXPECT_EQ(Reward(114)["ret"], REFUSED);
}

TEST_F(Guide, TheGiftBaitIsEquippedAndPaysForItsUpgradeWhichEndsThatGuide)
{
    Arrange().Set(SortID::GOLD, 0);
    Save(112);
    const Json bait = Reward(Rules::GUIDE_REWARD_BAIT)["baitData"].Items().front()["baitIDX"];
    EXPECT_EQ(Ask(Packet::INVENTORY_SYNC)["areaEquipInfo"].Items().front()["onBaitIDX"], bait);
    Save(201);
    // No save follows, so the 301 in the next login is the upgrade's own doing, moving the guide
    // on from 201.
    Ask(Packet::BAIT_UPGRADE, {{"invenIDX", bait}, {"baitLv", 1}, {"levelMax", 0}});
    EXPECT_EQ(LogIn()["guideStep"], 301);
}

TEST_F(Guide, ALoginAfterALostPurchaseGivesTheLineOnce)
{
    Save(601);
    LogIn();
    // The second login must add nothing, or the count below would be above 2.
    LogIn();
    const Json lines = Ask(Packet::INVENTORY_SYNC)["lineData"];
    EXPECT_EQ(lines.Items().size(), 2u);
    EXPECT_TRUE(EntryWith(lines, "LineID", 102).IsObject());
}

TEST_F(Guide, CastsAndAMiniGameSlotAreFreeUntilTheEnd)
{
    const auto cast = [&] {
        return Ask(Packet::USE_ITEMS,
                   {{"energy", 1}, {"weightItem", 0}, {"ratioItem", 0}, {"luckItem", 0}, {"sonarItem", 0}})["energy"];
    };
    const auto play = [&] { return Code(Packet::MINIGAME_REWARD, {{"getIDX", 3}, {"getGold", 50}}); };
    EXPECT_EQ(cast(), Balance::EnergyCap(1));
    EXPECT_EQ(play(), 1);
    Save(Rules::GUIDE_FINISHED);
    // The cast during the guide cost nothing, so this one starts from a full cap and leaves one
    // less.
    EXPECT_EQ(cast(), Balance::EnergyCap(1) - 1);
    // The play during the guide did not use up slot 3: it pays once more here, and then answers 2.
    EXPECT_EQ(play(), 1);
    EXPECT_EQ(play(), 2);
}

TEST_F(Guide, TheForcedFirstFishIsAccepted)
{
    Json fish = LandedFish(19, 2.23f);
    fish["fishPoint"] = Tables().GetFishDataByID(19)->FishBasePoint;
    // The catch is mixed on purpose: fish 19 with its own base points, but with the price of fish
    // 1 at the same 2.23.
    fish["fishPrice"] = LandedFish(1, 2.23f)["fishPrice"];
    Ask(Packet::USE_ITEMS, {{"energy", 1}, {"weightItem", 0}, {"ratioItem", 0}, {"luckItem", 0}, {"sonarItem", 0}});
    Ask(Packet::FISHING_RESULT, fish);
    Ask(Packet::SELL_OR_KEEP, {{"processType", 1}, {"fishID", 19}});
}

} // namespace

} // namespace tw::server
