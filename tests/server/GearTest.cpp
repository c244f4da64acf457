/*
 * Checks the rules for rods, lines, baits and card packs by sending the packets a client would
 * send. Each test puts the player into a known state through Arrange, sends requests and reads the
 * inventory or the balance back, so that what is stored is checked as well as the reply. Refused
 * requests mostly come before the accepted one and use the same items, which shows that a refusal
 * takes nothing.
 */
#include "core/rules/GearRules.h"
#include "server/ServerTest.h"
#include "server/account/Grants.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tw::server {

namespace {

struct Tackle : ServerTest {
    uint64_t GiveRod(uint16_t id) { return Arrange().Give(SortID::ROD, 1, id); }
    // Reads the rod back through the inventory packet; a null result means that the player no
    // longer has it.
    Json RodRecord(uint64_t idx) { return EntryWith(Ask(Packet::INVENTORY_SYNC)["rodData"], "rodIDX", idx); }
    static std::string Joined(const std::vector<uint64_t>& indexes) { return fmt::to_string(fmt::join(indexes, ",")); }

    int Equip(SortID kind, uint64_t idx, int fishery)
    {
        return Code(Packet::EQUIP_GEAR, {{"sortID", kind}, {"invenIDX", idx}, {"areaIDX", fishery}});
    }

    int UpgradeRod(uint64_t idx, const std::vector<uint64_t>& parts)
    {
        return Code(Packet::GEAR_UPGRADE, {{"sortID", SortID::ROD}, {"invenIDX", idx}, {"combineIDX", Joined(parts)}});
    }

    Json Open(uint64_t pack) { return Ask(Packet::CARDPACK_OPEN, {{"cardpackIDX", pack}}); }
};

TEST_F(Tackle, OnlyOwnedUnlockedGearOfAnOpenFisheryIsEquippedAndNoRefusalWipes)
{
    const uint64_t rod = GiveRod(102);
    const uint64_t lakeRod = GiveRod(202);
    // The bait has a record and an index before the player owns a piece of it, so the refusal
    // below is about the missing piece, not an unknown index.
    const auto bait = BaitRecord(105).Get<uint64_t>("baitIDX");
    // In turn: a rod sent as a line, a rod of fishery 200 used in 100, the same rod in its own
    // fishery that is not open yet, and a bait still locked.
    EXPECT_EQ(Equip(SortID::LINE, rod, 100), REFUSED);
    EXPECT_EQ(Equip(SortID::ROD, lakeRod, 100), REFUSED);
    EXPECT_EQ(Equip(SortID::ROD, lakeRod, 200), REFUSED);
    EXPECT_EQ(Equip(SortID::BAIT, bait, 100), REFUSED);

    Arrange().Give(SortID::BAIT, 1, 105);
    EXPECT_EQ(Equip(SortID::ROD, rod, 100), 1);
    EXPECT_EQ(Equip(SortID::BAIT, bait, 100), 1);
    // Read after both were put on, so equipping the bait must not have cleared the rod.
    const Json equipped = Ask(Packet::INVENTORY_SYNC)["areaEquipInfo"].Items().front();
    EXPECT_EQ(equipped["onRodIDX"], rod);
    EXPECT_EQ(equipped["onBaitIDX"], bait);
}

TEST_F(Tackle, AnUpgradeTakesExactlyItsPartsAndItsGold)
{
    const ServerRodData& row = *Tables().GetRodDataByID(102);
    // The lists below assume that two parts are needed; if the table changes, the test stops here
    // instead of failing in confusing ways.
    ASSERT_EQ(row.UpCost, 2);
    const uint64_t a = GiveRod(102), b = GiveRod(102), rod = GiveRod(102),
                   inUse = Arrange().EquipGear(SortID::ROD, 102);
    // Nothing, too few, one part twice, the rod itself, a rod in use, an unknown index, two other
    // kinds of rod, a line, and one part too many. Most lists hold the valid part a, so only their
    // second entry can be at fault.
    const std::vector<uint64_t> badParts[]{{},
                                           {a},
                                           {a, a},
                                           {a, rod},
                                           {a, inUse},
                                           {a, 999},
                                           {a, GiveRod(101)},
                                           {a, GiveRod(202)},
                                           {a, Arrange().Give(SortID::LINE, 1, 102)},
                                           {a, b, GiveRod(102)}};
    for (const auto& parts : badParts) EXPECT_EQ(UpgradeRod(rod, parts), 4) << Joined(parts);

    // One gold short of the price. The single piece given next makes it exact, so the balance must
    // end at zero.
    Arrange().Set(SortID::GOLD, Rules::GearUpgradeGold(2, 1, row.UpBaseVal) - 1);
    EXPECT_EQ(UpgradeRod(rod, {a, b}), 3);
    Arrange().Give(SortID::GOLD, 1);
    EXPECT_EQ(UpgradeRod(rod, {a, b}), 1);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(RodRecord(rod)["RodLv"], 2);
    EXPECT_TRUE(RodRecord(a).IsNull() && RodRecord(b).IsNull());
    // An empty list would give 4 on a lower level; getting 2 shows that the highest level is
    // checked before the parts.
    EXPECT_EQ(UpgradeRod(Arrange().EquipGear(SortID::ROD, 102, Balance::MAX_UPGRADE_LEVEL), {}), 2);
}

TEST_F(Tackle, AnExchangeTakesDistinctSparesOrNothing)
{
    const auto exchange = [&](const std::vector<uint64_t>& rods) {
        return Send(Packet::GEAR_EXCHANGE, {{"sortID", SortID::ROD}, {"sellIDX", Joined(rods)}});
    };
    const uint64_t plain = GiveRod(101), best = GiveRod(104);
    // Naming one rod twice must not earn points for two.
    EXPECT_EQ(exchange({best, best})["ret"], REFUSED);
    EXPECT_EQ(exchange({best, Arrange().EquipGear(SortID::ROD, 102)})["ret"], REFUSED);
    EXPECT_EQ(exchange({plain, best})["userRP"], 5);
    EXPECT_TRUE(RodRecord(best).IsNull());
}

TEST_F(Tackle, ARerollKeepsLockedAndEmptySlots)
{
    const uint64_t rod = GiveRod(102);
    const Json before = RodRecord(rod);
    // An option's ID locks its slot and 0 lets it be drawn again. The third slot of this rod is
    // empty, so 0 is sent for it and must come back.
    const auto reroll = [&](const Json& first, const Json& second) {
        return Send(
            Packet::GEAR_OPTION_CHANGE,
            {{"sortID", SortID::ROD}, {"equipIDX", rod}, {"setOpID", first}, {"setOpID2", second}, {"setOpID3", 0}});
    };
    EXPECT_EQ(reroll(0, 0)["ret"], 2);
    EXPECT_EQ(RodRecord(rod), before);
    Arrange().Set(SortID::JEWEL, 5000);
    // Locking both filled slots leaves nothing to draw, and a lock must name the option that the
    // slot really holds.
    EXPECT_EQ(reroll(before["OptionID1"], before["OptionID2"])["ret"], REFUSED);
    EXPECT_EQ(reroll(before.Get<int>("OptionID1") + 1, 0)["ret"], REFUSED);

    std::set<uint16_t> drawn;
    for (int i = 0; i < 10; ++i) {
        const Json reply = reroll(before["OptionID1"], 0);
        EXPECT_EQ(reply["option1ID"], before["OptionID1"]);
        EXPECT_EQ(reply["option2ID"], RodRecord(rod)["OptionID2"]);
        EXPECT_EQ(reply["option3ID"], 0);
        // insert returns the element's position whether it is new or already there, so this looks
        // up the drawn option even when it repeats.
        const auto* option = Tables().GetOptionData(*drawn.insert(reply.Get<uint16_t>("option2ID")).first);
        EXPECT_TRUE(option->SID() == SortID::ROD && option->Grade == 1);
    }
    EXPECT_GT(drawn.size(), 1u);
    // The price depends on how many different kinds of option a rod can get, so they are counted
    // from the table. Exactly ten prices are missing from the 5000: the refusals cost nothing.
    std::set<GearOption> kinds;
    for (const ServerOptionData& row : Tables().OptionData)
        if (row.SID() == SortID::ROD) kinds.insert(row.Type());
    EXPECT_EQ(Jewels(), 5000 - 10 * Rules::OptionRerollJewels(100, static_cast<int>(kinds.size()), 1, 1));
}

TEST_F(Tackle, ABaitRisesOneLevelOrAllThatAreAffordable)
{
    const auto cost = [](int level) { return Tables().GetBaitLevelData(1, level)->BaitUpAmount; };
    const uint64_t bait = Arrange().Give(SortID::BAIT, 1, 100);
    const auto upgrade = [&](int level, int all) {
        return Send(Packet::BAIT_UPGRADE, {{"invenIDX", bait}, {"baitLv", level}, {"levelMax", all}});
    };
    EXPECT_EQ(upgrade(1, 0)["ret"], 2) << "the first piece only unlocks";
    // Enough pieces to go from level 1 to 4, with one left over.
    Arrange().Give(SortID::BAIT, cost(1) + cost(2) + cost(3) + 1, 100);
    Arrange().Set(SortID::GOLD, 0);
    EXPECT_EQ(upgrade(1, 1)["ret"], 3);

    Arrange().Set(SortID::GOLD, 9000);
    const Json one = upgrade(1, 0);
    EXPECT_EQ(one["baitLv"], 2);
    EXPECT_EQ(one["userEXP"], Tables().GetBaitLevelData(1, 1)->BaitXpAdd);
    // The bait is at level 2 by now, so a request that still says 1 is refused instead of raising
    // it again.
    EXPECT_EQ(upgrade(1, 0)["ret"], REFUSED);
    // Pays for levels 2 and 3 in one go and stops at 4, because the one piece left does not buy
    // another.
    EXPECT_EQ(upgrade(2, 1)["baitLv"], 4);
    EXPECT_EQ(BaitRecord(100)["amount"], 1);
    const ServerBaitData& row = *Tables().GetBaitDataByID(100);
    // Each of the three steps costs a base price, plus gold for each piece it used.
    EXPECT_EQ(Gold(), 9000 - 3 * row.BaitBaseGold - row.BaitUpGold * (cost(1) + cost(2) + cost(3)));

    Arrange().EquipBait(100, Tables().GetBaitMaxLevel(1));
    EXPECT_EQ(upgrade(Tables().GetBaitMaxLevel(1), 1)["ret"], 4);
}

TEST_F(Tackle, PacksWaitOldestFirstAndOpeningOneAgainGrantsNothing)
{
    EXPECT_EQ(Code(Packet::CARDPACK_SYNC), 2);
    const uint64_t first = Arrange().Give(SortID::PACK_ROD_BIG, 1, 200);
    const uint64_t second = Arrange().Give(SortID::PACK_BAIT_FREE, 1, ANY_FISHERY);
    const auto oldest = [&] { return Ask(Packet::CARDPACK_SYNC)["cardPackData"].Items().front()["cardpackIDX"]; };
    EXPECT_EQ(oldest(), first);

    const Json contents = Open(first);
    const Json inventory = Ask(Packet::INVENTORY_SYNC);
    for (const Json& rod : contents["rodData"].Items()) {
        // The hundreds of a rod's ID give its fishery: 202 / 100 = 2, matching the pack, which was
        // given for fishery 200.
        EXPECT_EQ(rod.Get<int>("RodID") / 100, 2);
        EXPECT_EQ(EntryWith(inventory["rodData"], "rodIDX", rod["rodIDX"])["OptionID1"], rod["OptionID1"]);
    }
    // A pack keeps its contents once opened. Asking again shows the same cards, and the unchanged
    // inventory proves that they were not granted twice.
    EXPECT_EQ(Open(first), contents);
    EXPECT_EQ(Ask(Packet::INVENTORY_SYNC), inventory);
    EXPECT_EQ(oldest(), second);
    EXPECT_EQ(Code(Packet::CARDPACK_OPEN, {{"cardpackIDX", 77}}), REFUSED);
}

TEST_F(Tackle, EveryPackHoldsWhatItsRowPromises)
{
    for (const ServerCardPackData& row : Tables().CardPackData) {
        SCOPED_TRACE(row.SortID);
        const auto kind = static_cast<SortID>(row.SortID);
        const bool isBanner = IsBetween(kind, SortID::BANNER_BAIT_COMMON, SortID::BANNER_BAIT_LEGEND);
        // For a banner pack the last argument names the promised bait, not a fishery.
        const Json contents = Open(Arrange().Give(kind, 1, isBanner ? 105 : ANY_FISHERY));
        // Adding the two up lets one check serve all rows, whichever currency they pay in.
        EXPECT_EQ(contents.Get<int>("getGold") + contents.Get<int>("getJewel"), row.B_Amount);
        EXPECT_TRUE(contents["bonusCard"].Has("BaitID"));

        std::vector<int16_t> bestFirst(GEAR_GRADE_COUNT);
        const auto count = [&](int grade, int cards) {
            // Puts the best grade first: grade 3 goes to slot 0 and grade 1 to slot 2. A grade
            // above 3 would turn into a huge index, on which at throws.
            bestFirst.at(static_cast<size_t>(3 - grade)) += static_cast<int16_t>(cards);
        };
        for (const Json& rod : contents["rodData"].Items())
            count(Tables().GetRodDataByID(rod.Get<uint16_t>("RodID"))->Grade, 1);
        for (const Json& line : contents["lineData"].Items())
            count(Tables().GetLineDataByID(line.Get<uint16_t>("LineID"))->Grade, 1);
        for (const Json& card : contents["baitData"].Items()) {
            const ServerBaitData& bait = *Tables().GetBaitDataByID(card.Get<uint16_t>("BaitID"));
            EXPECT_EQ(bait.FisheryID, 100) << "the only open fishery";
            // amount is what the player owns after the pack, while getCount is what this card
            // added, so only the latter goes into the count.
            EXPECT_EQ(card["amount"], BaitRecord(bait.BaitID)["amount"]);
            count(static_cast<int>(Tables().GetBaitFishType(bait)), card.Get<int>("getCount"));
        }
        if (isBanner)
            EXPECT_EQ(EntryWith(contents["baitData"], "BaitID", 105)["getCount"], row.Total);
        else
            EXPECT_EQ(bestFirst, row.GradeCount());
    }
}

} // namespace

} // namespace tw::server
