// What the code takes for granted about the tables in assets/tables.

#include "core/Format.h"
#include "core/rules/CatchRules.h"
#include "core/rules/GearRules.h"
#include "core/tables/TableSource.h"
#include "core/text/LocalizationCsv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace tw {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using enum QuestTypeID;

constexpr uint16_t FIRST_FISHERY = 100;
// An item id that card pack rewards may carry instead of a fishery's own. Exists accepts it for
// packs but not for random boxes.
constexpr uint16_t EVERY_FISHERY = 9999;

// Loads the packaged tables afresh for each test and holds the questions that several tests ask:
// whether a reward names something real, and whether a fish at its best can meet a goal. The data
// is const, so the helpers and the tests see the same rows throughout.
class TableContent : public testing::Test {
protected:
    // Keeps the order of the table, which the test of the opening order relies on.
    std::vector<uint16_t> Fisheries() const
    {
        std::vector<uint16_t> ids;
        for (const auto& row : data.LevelUpFisheryOpen) ids.push_back(row.fisheryID());
        return ids;
    }

    // An open level of 0 stands for no such fishery, so a real one has to open at level 1 or
    // later.
    bool IsFishery(uint16_t id) const { return data.GetFisheryOpenLevel(id) != 0; }

    /// Whether the thing that a reward names exists.
    bool Exists(const RewardItemData& reward) const
    {
        const SortID kind = reward.sortID;
        if (kind == SortID::ROD) return data.GetRodDataByID(reward.itemID);
        if (kind == SortID::LINE) return data.GetLineDataByID(reward.itemID);
        if (kind == SortID::BAIT) return data.GetBaitDataByID(reward.itemID);
        // A pack needs its own row as well as a fishery, because the item id says where its cards
        // come from and not which pack it is.
        if (IsCardPack(kind))
            return data.GetCardpackData(kind) && (IsFishery(reward.itemID) || reward.itemID == EVERY_FISHERY);
        if (IsRandomBox(kind)) return !data.GetRandomBoxRateData(kind).empty() && IsFishery(reward.itemID);
        // The remaining kinds have no item of their own, so a stray id counts as naming nothing.
        return reward.itemID == 0;
    }

    // Checks one reward slot. `allowed` tells which kinds the receiving screen can apply. An empty
    // slot passes at once, so a test that needs a reward to be there has to check that itself. The
    // amount must be positive and fit 16 bits.
    template <class Allowed>
    void ExpectReward(const RewardItemData& reward, Allowed allowed) const
    {
        if (reward.sortID == SortID::NONE) return;
        SCOPED_TRACE(Format("kind {0}, item {1}", static_cast<int>(reward.sortID), reward.itemID));
        EXPECT_TRUE(allowed(reward.sortID));
        EXPECT_TRUE(Exists(reward));
        EXPECT_TRUE(reward.amount > 0 && reward.amount <= UINT16_MAX);
    }

    /// The heaviest fish that the top level of its bait brings with no option or booster.
    float BestRatio(const ServerFishData& fish) const
    {
        // The upper bound of the weight is itself out of reach, hence the 1 taken off. The fish
        // must have bait levels, since the row is used straight away.
        return Rules::FishRatio(data.GetBaitLevelData(fish.FishID, data.GetBaitMaxLevel(fish.FishID))->MaxWgtVal - 1, 0,
                                1, 0);
    }

    // Measures a goal against the best catch, so a true result means that it can be reached with
    // the top bait, not at every bait level.
    bool CanScore(const ServerFishData& fish, int64_t points) const
    {
        return Rules::FishPoints(data.GetFishTypePoint(fish.FishType), fish.FishBasePoint, BestRatio(fish), 0) >=
               points;
    }

    bool Satisfies(const ServerFishData& fish, const ServerQuestMainData& quest) const
    {
        // Relies on the order of QuestTypeID: the types up to MAIN_CATCHFISH_TYPE_STAR choose
        // their fish by rarity, the later ones by id. Callers pass only quests that ask for a
        // fish. Once the fish matches, the two star types compare stars and the others points.
        const QuestTypeID type = quest.questType();
        if (type <= MAIN_CATCHFISH_TYPE_STAR ? fish.Rarity() != quest.fishType() : fish.FishID != quest.fishID())
            return false;
        if (type == MAIN_CATCHFISH_TYPE_STAR || type == MAIN_CATCHFISH_ID_STAR)
            return Rules::FishStars(BestRatio(fish) * 100) >= quest.fishStar();
        return CanScore(fish, quest.fishPoint());
    }

    const ServerGameData data = LoadGameData();
};

// `key` is a pointer to the member that holds the id. Inserting an id that is already in the set
// gives false, which ends the search at the first repeat.
template <class Row, class Key>
bool AreDistinct(const Table<Row>& table, Key key)
{
    std::set<int> seen;
    return std::ranges::all_of(table, [&](const Row& row) { return seen.insert(row.*key).second; });
}

TEST_F(TableContent, EveryTableHasRowsWithDistinctIdsAndSurvivesTheWire)
{
    // Sends all tables through text and back as a client would receive them, then compares them
    // one by one so that a failure names its table.
    ServerGameData received;
    received.ReadAll(Json::Parse(Json(data).Dump()));
    for (const std::string_view name : ServerGameData::TableNames()) {
        const Json table = data.TableJson(name);
        // A table that is written as an object is a single record and has no rows to count.
        EXPECT_TRUE(table.IsObject() || !table.Items().empty()) << name;
        EXPECT_TRUE(received.TableJson(name) == table) << name;
    }
    EXPECT_TRUE(AreDistinct(data.FishData, &ServerFishData::FishID));
    EXPECT_TRUE(AreDistinct(data.RodData, &ServerRodData::RodID));
    EXPECT_TRUE(AreDistinct(data.LineData, &ServerLineData::LineID));
    EXPECT_TRUE(AreDistinct(data.BaitData, &ServerBaitData::BaitID));
    EXPECT_TRUE(AreDistinct(data.OptionData, &ServerOptionData::OptionID));
    EXPECT_TRUE(AreDistinct(data.CardPackData, &ServerCardPackData::SortID));
    EXPECT_TRUE(AreDistinct(data.FishMissionData, &ServerFishMissionData::FishMissionID));
    EXPECT_TRUE(AreDistinct(data.PassQuestDailyData, &ServerPassQuestData::QuestMainID));
    EXPECT_TRUE(AreDistinct(data.PassQuestSeasonData, &ServerPassQuestData::QuestMainID));
}

TEST_F(TableContent, ThirteenFisheriesOpenInOrderWithEveryRarityAndGrade)
{
    ASSERT_EQ(data.LevelUpFisheryOpen.size(), 13u);
    EXPECT_EQ(data.GetFisheryOpenLevel(FIRST_FISHERY), 1);
    // Starting at 0 lets the first fishery go through the same checks as the rest: its id must be
    // 0 + 100, and its open level must exceed that of fishery 0, which does not exist.
    int previous = 0;
    for (const uint16_t fishery : Fisheries()) {
        SCOPED_TRACE(fishery);
        EXPECT_EQ(fishery, previous + 100);
        EXPECT_GT(data.GetFisheryOpenLevel(fishery), data.GetFisheryOpenLevel(static_cast<uint16_t>(previous)));
        EXPECT_GE(data.GetFishesOnFishery(fishery).size(), 12u);
        previous = fishery;
        // The same numbers serve as the rarity of fishes and the grade of gear, so one loop covers
        // both.
        for (int grade = 0; grade < GEAR_GRADE_COUNT; ++grade) {
            EXPECT_FALSE(data.GetFishesOnFishery(fishery, static_cast<FishSortType>(grade)).empty());
            // Gear ids follow from fishery and grade: grade 2 of fishery 200 is 203, for the rod
            // and the line alike.
            const auto id = static_cast<uint16_t>(fishery + 1 + grade);
            // The element type is spelt out so that the rod and the line convert to a pointer to
            // their common base.
            for (const ServerGearData* gear :
                 std::array<const ServerGearData*, 2>{data.GetRodDataByID(id), data.GetLineDataByID(id)})
                EXPECT_TRUE(gear && gear->FisheryID == fishery && gear->Grade == grade && gear->UpCost > 0 &&
                            gear->OptionCnt <= 3)
                    << id;
        }
    }
}

TEST_F(TableContent, StarterGearHurtsEveryFishOfItsFishery)
{
    const ServerFormulaData& formula = data.BattleFormulaData;
    for (const ServerFishData& fish : data.FishData) {
        // The first id after the fishery's own is its gear of grade 0, taken here at level 1. The
        // damage can come out negative when a fish is too strong, so the weakest gear has to leave
        // more than 5 against each fish.
        const auto starter = static_cast<uint16_t>(fish.FisheryID + 1);
        const Rules::DamageGear rod{formula.GearDamageFactor(0), data.GetRodStrengthByLevel(starter, 1)};
        const Rules::DamageGear line{formula.GearDamageFactor(0), data.GetLineStrengthByLevel(starter, 1)};
        EXPECT_GT(
            Rules::GearDamage(rod, line, formula.DamageExponent(fish.FishType), static_cast<float>(fish.FishBaseStr)),
            5)
            << fish.FishID;
        EXPECT_TRUE(fish.FishBaseTen > 0 && fish.FishBaseHp > 0 && fish.FishBaseWgt > 0 && fish.FishBasePrice > 0)
            << fish.FishID;
    }
}

TEST_F(TableContent, EachFishHasOneBaitWhoseIdIsItsPlaceOnTheBaitScreen)
{
    // One bait for each fish and one more for each fishery, which is the bait without a fish
    // checked below.
    EXPECT_EQ(data.BaitData.size(), data.FishData.size() + Fisheries().size());
    for (const uint16_t fishery : Fisheries()) {
        auto baits = data.BaitData.FindAll([&](const auto& bait) { return bait.FisheryID == fishery; });
        // In falling order of FishSort the bait without a fish must come last. Its id ends in 99,
        // which keeps it clear of the places 0, 1, 2 and so on that the other ids end in. It is
        // taken off before these are compared.
        std::ranges::sort(baits, std::greater{}, &ServerBaitData::FishSort);
        ASSERT_FALSE(baits.empty());
        EXPECT_TRUE(baits.back()->FishID == 0 && baits.back()->BaitID % 100 == 99) << fishery;
        baits.pop_back();
        for (size_t place = 0; place < baits.size(); ++place) EXPECT_EQ(baits[place]->BaitID % 100u, place);
        for (const ServerFishData* fish : data.GetFishesOnFishery(fishery))
            EXPECT_EQ(std::ranges::count(baits, fish->FishID, &ServerBaitData::FishID), 1) << fish->FishID;
    }
}

TEST_F(TableContent, BaitLevelsAreContiguousAndEndWithoutACost)
{
    for (const ServerFishData& fish : data.FishData) {
        const int top = data.GetBaitMaxLevel(fish.FishID);
        // Stops the test here if the fish has no levels, because the loop below would then check
        // nothing and pass.
        ASSERT_GT(top, 1);
        for (int level = 1; level <= top; ++level) {
            const ServerBaitLevelData* row = data.GetBaitLevelData(fish.FishID, level);
            ASSERT_TRUE(row && row->MinWgtVal > 0 && row->MinWgtVal < row->MaxWgtVal && row->RateBite > 0) << level;
            // A cost of 0 has to appear at the top level and nowhere below it, where it would look
            // like the end of the upgrades.
            ASSERT_EQ(row->BaitUpAmount == 0, level == top);
        }
    }
}

TEST_F(TableContent, FisheryLevelsCoverEveryStarTotal)
{
    int level = 0;
    // Starts below zero so that the first level may end at 0 stars.
    int stars = -1;
    for (const auto& row : data.FisheryBaitLevelData) {
        EXPECT_EQ(row.FisheryLv, ++level);
        // std::exchange stores this row's total and returns the one before, so each row is
        // compared with its predecessor.
        EXPECT_GT(row.FisheryStarCnt, std::exchange(stars, row.FisheryStarCnt));
        EXPECT_LT(row.MinWgtVal, row.MaxWgtVal);
    }
    EXPECT_EQ(level, 9);
    for (const uint16_t fishery : Fisheries()) {
        // The last total must cover a fishery whose fishes all have the most stars, for instance
        // 20 fishes with 10 each make 200. Beyond the last total the lookup by stars finds no
        // level.
        EXPECT_GE(stars, std::ssize(data.GetFishesOnFishery(fishery)) * Rules::MAX_STARS);
        int rewarded = 0;
        // The rewards of a fishery must count up from 1 without a gap, and the check after the
        // loop makes them end at the top level.
        for (const auto* row : data.GetFisheryLevelRewardData(fishery)) EXPECT_EQ(row->FisheryLv, ++rewarded);
        EXPECT_EQ(rewarded, level);
    }
}

TEST_F(TableContent, TheFirstFisheryHoldsWhatTheTutorialAndTheRollExpect)
{
    EXPECT_EQ(data.GetFishesOnFishery(FIRST_FISHERY).size(), 20u);
    for (const uint16_t id : std::array<uint16_t, 5>{1, 5, 6, 14, 19}) {
        const ServerFishData* fish = data.GetFishDataByID(id);
        EXPECT_TRUE(fish && fish->FisheryID == FIRST_FISHERY && fish->Rarity() == FishSortType::COMMON) << id;
    }
    ASSERT_NE(data.GetMainQuestData(1051), nullptr);
    EXPECT_EQ(data.GetMainQuestData(1001)->questType(), MAIN_CATCHFISH_TYPE);
    EXPECT_EQ(data.GetMainQuestData(1004)->questType(), MAIN_CATCHFISH_ID);

    // The lowest quest id at which a fish of each rarity may be asked for, indexed by the rarity.
    // A quest that needs a fish of the third rarity, for example, may not come before 1030.
    constexpr std::array<int, FISH_SORT_COUNT> FIRST_QUEST_OF_RARITY{1001, 1004, 1030, 1050};
    for (const ServerQuestMainData* quest : data.GetMainQuestDataOnFishery(FIRST_FISHERY)) {
        // The types past this one ask for no fish, so they have no rarity to compare.
        if (quest->questType() > MAIN_CATCHFISH_ID_STAR) continue;
        const bool byRarity = quest->questType() <= MAIN_CATCHFISH_TYPE_STAR;
        // A quest either names the rarity itself or names a fish, whose rarity then counts.
        const FishSortType rarity = byRarity ? quest->fishType() : data.GetFishDataByID(quest->fishID())->Rarity();
        EXPECT_GE(quest->questID(), FIRST_QUEST_OF_RARITY.at(static_cast<size_t>(rarity)));
    }

    const auto guideBox = data.GetRandomBoxRateData(SortID::GUIDE_BOX_NORMAL);
    // With a single row the content of this box is certain, and it must be a line of grade 1.
    ASSERT_EQ(guideBox.size(), 1u);
    EXPECT_TRUE(guideBox[0]->ContentSortID() == SortID::LINE && guideBox[0]->ContentGrade() == 1);
}

TEST_F(TableContent, MainQuestsFormChainsWithNoDeadEnd)
{
    for (const uint16_t fishery : Fisheries()) {
        const auto chain = data.GetMainQuestDataOnFishery(fishery);
        const auto fishes = data.GetFishesOnFishery(fishery);
        ASSERT_FALSE(chain.empty());
        // Quest ids follow from the fishery: those of fishery 200 are 2001, 2002 and so on without
        // a gap.
        int id = 10 * fishery;
        for (const ServerQuestMainData* quest : chain) {
            SCOPED_TRACE(quest->questID());
            EXPECT_EQ(quest->questID(), ++id);
            const QuestTypeID type = quest->questType();
            // MAIN_OVER_LAST must close the chain and may not come sooner, as it would then reach
            // the final branch and fail there. A quest for fish needs at least one fish of this
            // fishery that can satisfy it. One for a fishery level may ask no more than the level
            // reached when all its fishes have their full stars.
            if (quest == chain.back())
                EXPECT_EQ(type, MAIN_OVER_LAST);
            else if (type >= MAIN_CATCHFISH_TYPE && type <= MAIN_CATCHFISH_ID_STAR)
                EXPECT_TRUE(std::ranges::any_of(fishes, [&](const auto* fish) { return Satisfies(*fish, *quest); }));
            else if (type == MAIN_LEVELUP_FISHERY)
                EXPECT_LE(quest->fisheryLv(),
                          data.GetFisheryBaitLevelDataByTotalStar(static_cast<int>(fishes.size()) * Rules::MAX_STARS)
                              ->FisheryLv);
            else
                EXPECT_THAT(type, AnyOf(MAIN_LEVELUP_ROD, MAIN_LEVELUP_LINE));
        }
    }
}

TEST_F(TableContent, DailyQuestsCoverEachTypeOnce)
{
    ASSERT_EQ(data.QuestDailyData.size(), 8u);
    // Each daily quest has the number of its type as its id, so ids 1 to 8 in a table of eight
    // rows leave no type out.
    for (uint16_t id = 1; id <= 8; ++id) {
        const ServerQuestDailyData* quest = data.GetQuestDailyData(id);
        ASSERT_TRUE(quest && quest->QuestType == id);
        // The first count of a new day is never reported, so it may not complete a quest.
        EXPECT_GE(quest->count(), 2);
    }
    // Quest 8 counts the other daily quests, of which there are seven.
    EXPECT_LE(data.GetQuestDailyData(8)->count(), 7);

    // The quest that counts the others must be within reach at every level, also before some are given.
    const ServerQuestDailyData& others = *data.GetQuestDailyData(8);
    int lastOpening = 0;
    for (const auto& row : data.LevelUpFisheryOpen) lastOpening = std::max<int>(lastOpening, row.openLevel());
    // Goes ten levels past the last opening of a fishery, so that quests given late are included.
    for (int level = 1; level <= lastOpening + 10; ++level) {
        // The quest that counts the others is left out here, since it cannot help to complete
        // itself.
        const auto given = std::ranges::count_if(data.QuestDailyData, [&](const ServerQuestDailyData& quest) {
            return quest.questType() != DAILY_DONEQUEST && quest.GivenAtLevel(level);
        });
        if (others.GivenAtLevel(level)) EXPECT_LE(others.count(), given) << "level " << level;
    }
}

TEST_F(TableContent, EveryFishHasItsStarRewardsAndTenMissionsWithinReach)
{
    for (const ServerFishData& fish : data.FishData) {
        SCOPED_TRACE(fish.FishID);
        std::vector<int> stars;
        for (const auto* row : data.GetFishStarRewardData(fish.FishID)) stars.push_back(row->StarCnt);
        EXPECT_THAT(stars, ElementsAre(2, 6, 10));
        // The best catch has to earn the full stars, or the reward at 10 could never be collected.
        EXPECT_EQ(Rules::FishStars(BestRatio(fish) * 100), Rules::MAX_STARS);
        for (uint8_t step = 1; step <= 10; ++step) {
            const ServerFishMissionData* mission = data.GetFishMissionData(fish.FishID, step);
            // The step is a uint8_t, which a stream would print as a character, hence the
            // conversion to int.
            EXPECT_TRUE(mission && CanScore(fish, mission->mPoint)) << int{step};
        }
        EXPECT_EQ(data.GetFishMissionData(fish.FishID, 11), nullptr);
    }
}

TEST_F(TableContent, TankSizesDaysFestaStepsAndRanksAreConsecutive)
{
    // Tank sizes may start at any number and grow by one from there, while days, steps and ranks
    // below have to start at 1.
    int size = data.FishTankSizeData[0].Size();
    for (const auto& row : data.FishTankSizeData) EXPECT_EQ(row.Size(), size++);
    int day = 0;
    for (const auto& row : data.AttendanceReward) EXPECT_EQ(row.Step(), ++day);
    // Days count from 1 and rows from 0, hence the subtraction. On this day the second slot must
    // be empty.
    EXPECT_EQ(data.AttendanceReward[ServerAttendanceReward::BIG_REWARD_DAY - 1].GetSortID(1), SortID::NONE);
    int step = 0;
    for (const auto& row : data.FishingFestaReward) EXPECT_EQ(row.Step(), ++step);
    int rank = 0;
    // Each range starts right after the end of the one before: after ranks 2 to 3 the next row
    // must start at 4. std::exchange hands over the old end while it stores the new one.
    for (const auto& row : data.ChampGroupRewardData) EXPECT_EQ(row.StartRank, std::exchange(rank, row.EndRank) + 1);
}

TEST_F(TableContent, RewardsHoldOnlyWhatTheirScreensCanApply)
{
    // The predicates build on one another: goods, then energy, xp and card packs, then gear. The
    // pass takes the widest set without xp but with random boxes. Widening an inner one therefore
    // also widens what the later ones accept.
    const auto goods = [](SortID kind) { return kind == SortID::GOLD || kind == SortID::JEWEL || IsExpItem(kind); };
    const auto noGear = [&](SortID kind) {
        return goods(kind) || kind == SortID::ENERGY || kind == SortID::XP || IsCardPack(kind);
    };
    const auto withGear = [&](SortID kind) { return noGear(kind) || IsGear(kind); };
    const auto ofPass = [&](SortID kind) { return (withGear(kind) && kind != SortID::XP) || IsRandomBox(kind); };

    for (const auto& row : data.FisheryLevelRewardData) ExpectReward(row.Reward(), goods);
    for (const auto& row : data.FishStarRewardData) ExpectReward(row.Reward(), goods);
    for (const auto& row : data.QuestDailyData) ExpectReward(row.Reward(), noGear);
    for (const auto& row : data.FishMissionData) ExpectReward(row.Reward(), noGear);
    for (const auto& row : data.FishingFestaReward) ExpectReward(row.Reward(), IsCardPack);
    for (const auto& row : data.QuestMainData) ExpectReward(row.Reward(), withGear);
    for (const auto& row : data.AttendanceReward)
        for (int slot = 0; slot < row.SLOTS; ++slot) ExpectReward(row.Slot(slot), noGear);
    // Both tables have the same row type, so one loop over pointers checks them without copying
    // either.
    for (const auto* table : {&data.ChampGroupRewardData, &data.EventChampGroupRewardData})
        for (const auto& row : *table)
            for (int slot = 0; slot < row.SLOTS; ++slot) ExpectReward(row.Slot(slot), noGear);
    for (const auto& row : data.PassLVRewardData) {
        ExpectReward(row.NormalReward(), ofPass);
        ExpectReward(row.PremiumReward(), ofPass);
    }
}

TEST_F(TableContent, PacksBoxesAndOptionsAddUp)
{
    for (const ServerCardPackData& pack : data.CardPackData) {
        EXPECT_EQ(pack.Total, pack.S_Qty + pack.A_Qty + pack.B_Qty + pack.C_Qty) << pack.SortID;
        EXPECT_THAT(pack.BonusSortID(), AnyOf(SortID::GOLD, SortID::JEWEL)) << pack.SortID;
    }
    // Adds up the shares of each box across its rows, wherever they stand in the table. The sums
    // are of floats, so 100 is met only within 0.01.
    std::map<int, float> percentOfBox;
    for (const ServerRandomBoxRateData& row : data.RandomBoxRateData) {
        percentOfBox[row.sortID] += row.percent;
        // Rows of type 1 or 2 are exempt; the others must name gear of a grade that exists.
        EXPECT_TRUE(row.typeNum == 1 || row.typeNum == 2 ||
                    (IsGear(row.ContentSortID()) && row.ContentGrade() < GEAR_GRADE_COUNT));
    }
    for (const auto& [box, percent] : percentOfBox) EXPECT_NEAR(percent, 100, 0.01) << box;
    // Each gear kind and grade needs at least one option with a rate above zero, or there would be
    // nothing to draw.
    for (const SortID kind : {SortID::ROD, SortID::LINE})
        for (int grade = 0; grade < GEAR_GRADE_COUNT; ++grade)
            EXPECT_TRUE(data.OptionData.Find(
                [&](const auto& row) { return row.SID() == kind && row.Grade == grade && row.OptionRate > 0; }));
}

TEST_F(TableContent, EveryFisheryHasASeasonPassThatEndsWithTheBonusBox)
{
    for (const uint16_t fishery : Fisheries()) {
        SCOPED_TRACE(fishery);
        const auto track = data.GetPassLevelRewardData(fishery);
        ASSERT_GT(track.size(), 1u);
        int level = 0;
        for (const ServerPassLVRewardData* row : track) {
            EXPECT_EQ(row->passLV, ++level);
            // Comparing two truth values checks both directions: the last row must hold the bonus
            // box, and no earlier row may. The next line does the same for the normal side, which
            // is empty on the last row only.
            EXPECT_EQ(row->premiumSortID() == SortID::PASS_BOX_BONUS, row == track.back());
            EXPECT_EQ(row->normalSortID() == SortID::NONE, row == track.back());
        }
        EXPECT_FALSE(data.GetPassQuestDailyData(fishery).empty());
        for (const auto* quest : data.GetPassQuestDailyData(fishery))
            EXPECT_TRUE(quest->QuestPeriod() == quest->DAILY_PERIOD && quest->loopCnt > 0 && quest->targetCnt() > 0);

        std::set<int> tabs;
        for (const auto* quest : data.GetPassQuestSeasonData(fishery)) {
            tabs.insert(quest->tabID);
            EXPECT_TRUE(quest->QuestPeriod() == quest->SEASON_PERIOD && quest->loopCnt > 0 && quest->targetCnt() > 0);
            // Relies on the order of QuestTypeID: the types before this one are not checked for a
            // fish, while the later ones need a fish of this fishery that can score the count.
            if (quest->questType() < PASSSEASON_CATCHFISH_ID_POINT) continue;
            const ServerFishData* fish = data.GetFishDataByID(quest->fishID());
            EXPECT_TRUE(fish && fish->FisheryID == fishery && CanScore(*fish, quest->count())) << quest->questID();
        }
        // The set is sorted and free of repeats, so this asks for quests on each of the tabs 1 to
        // 4 and on no other.
        EXPECT_THAT(tabs, ElementsAre(1, 2, 3, 4));
    }
}

TEST_F(TableContent, EveryIdHasItsText)
{
    // A set, because many rows share a key: packs and boxes both use "sortid", and quests of one
    // type use the same text.
    std::set<std::string> keys;
    const auto add = [&](std::string_view prefix, int id) { keys.insert(Format("{0}{1}", prefix, id)); };
    for (const auto& row : data.BaitData) keys.insert(row.NameKey());
    for (const auto& row : data.RodData) keys.insert(row.NameKey());
    for (const auto& row : data.LineData) keys.insert(row.NameKey());
    for (const uint16_t fishery : Fisheries()) add("fishery", fishery);
    for (const auto& row : data.CardPackData) add("sortid", row.SortID);
    for (const auto& row : data.RandomBoxRateData) add("sortid", row.sortID);
    for (const auto& row : data.QuestDailyData) add("questtype", row.QuestType);
    for (const auto& row : data.PassQuestDailyData) add("questtype", row.QuestType);
    for (const auto& row : data.PassQuestSeasonData) add("questtype", row.QuestType);
    // The quest that closes a chain is left out, so its type needs no text.
    for (const auto& row : data.QuestMainData)
        if (row.questType() != MAIN_OVER_LAST) add("questtype", row.QuestType);

    const std::string texts = BuildLocalizationCsv();
    // The line break and the comma hold the search to a whole key at the start of a row. Without
    // the comma, fishery100 would also be found in fishery1000.
    for (const std::string& key : keys) EXPECT_TRUE(texts.find('\n' + key + ',') != std::string::npos) << key;
}

} // namespace
} // namespace tw
