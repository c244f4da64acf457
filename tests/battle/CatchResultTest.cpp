/*
 * Lands fish against the test's own server account and checks the result panel, the choice between
 * selling and keeping, and the records that follow from it. A test goes through Start(), which may
 * arrange the account first, then lands a fish and taps the panel as a player would. The
 * CaughtFish that landing returns supplies the expected price, points and stars, because these are
 * not fixed from one catch to the next. Restart() is used where the client must take its state
 * from the account again.
 */
#include "battle/hud/ExpItemInfo.h"
#include "battle/result/CatchAchievements.h"
#include "driver/Angler.h"
#include "engine/ui/Text.h"
#include "foundation/Achievements.h"
#include "player/fishery/Aquarium.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "support/Play.h"
#include "ui/UITexts.h"

namespace tw {
namespace {

using testing::IsSupersetOf;
using testing::SizeIs;

constexpr uint16_t FISHERY = 100;
constexpr uint16_t SERGEANT_MAJOR = 2;

class CatchResult : public Play {
protected:
    // The arrangement is applied after the tutorial is skipped. An empty function is allowed and
    // means a plain account.
    void Start(const std::function<void(server::Arranger&)>& arrange = {})
    {
        StartInLobby([&](server::Arranger& account) {
            account.SkipTutorial();
            if (arrange) arrange(account);
        });
        ClosePopups();
    }

    // Looks the record up anew at every call, so no reference is carried over a Restart(). The
    // species must have a record, as the pointer is dereferenced unchecked.
    static const EncInvenBait& Record() { return *Inventory::Instance().GetBaitByFishID(SERGEANT_MAJOR); }
};

TEST_F(CatchResult, OneFishIsSoldAndOneKeptAndAllOfItSurvivesARestart)
{
    Start();
    const int64_t gold = UserData::Instance().Gold();
    const CaughtFish sold = LandAFish(SERGEANT_MAJOR);
    Wait(3);
    EXPECT_THAT(TextsIn("CatchResult"),
                IsSupersetOf<std::string>({"Sergeant Major", "Common", "NEW", "NEW RECORD", Format("{0} P", sold.point),
                                           UITexts::FishWeight(sold.weight), std::to_string(sold.price)}));
    EXPECT_THAT(FindAll("CatchResult/stars/Image"), SizeIs(sold.star));
    Tap("CatchResult/sell");
    EXPECT_EQ(UserData::Instance().Gold(), gold + sold.price);
    EXPECT_EQ(Quest::Instance().CurrentMainQuestState(), QuestState::DONE);
    ClosePopups();

    // Read again instead of worked out from the price, so that anything the finished quest has
    // paid is already in the sum.
    const int64_t goldAfterQuest = UserData::Instance().Gold();
    const CaughtFish kept = LandAFish(SERGEANT_MAJOR);
    EXPECT_FALSE(IsShowing("CatchResult/firstCatch"));
    // The tag depends on the points drawn for both fish: 120 after 100 shows it, while 100 after
    // 100 or less does not.
    EXPECT_EQ(IsShowing("CatchResult/newRecordTagGO"), kept.point > sold.point);
    Tap("CatchResult/keep");

    // The first pass checks the running client and the second the state loaded after a restart;
    // both must agree. Gold stays level because keeping a fish pays nothing.
    for (int run = 0; run < 2; ++run) {
        if (run > 0) Restart();
        EXPECT_EQ(UserData::Instance().Gold(), goldAfterQuest);
        EXPECT_EQ(Record().CatchCnt(), 2);
        EXPECT_EQ(Record().BestPoint(), std::max(sold.point, kept.point));
        const auto tank = Aquarium::Instance().GetAquariumFish(FISHERY);
        ASSERT_THAT(tank, SizeIs(1));
        EXPECT_EQ(tank[0]->FishPoint(), kept.point);
    }
}

TEST_F(CatchResult, ARefusedSaleLeavesItOpenButARefusedResyncDoesNot)
{
    Start();
    LandAFish(SERGEANT_MAJOR);
    AnswerNext(Packet::SELL_OR_KEEP, {{"ret", 7}});
    Tap("CatchResult/sell");
    ASSERT_TRUE(IsShowing("CatchResult"));

    // This time the sale itself is accepted and the request after it is refused. The panel must
    // close all the same, or the fish that is already sold could be sold again.
    AnswerNext(Packet::MY_CHAMP, {{"ret", 7}});
    Tap("CatchResult/sell");
    EXPECT_FALSE(IsShowing("CatchResult"));
    // Two taps on the sell button still count as one catch.
    EXPECT_EQ(Record().CatchCnt(), 1);
    EXPECT_EQ(Battle::battleState, Battle::READY);
}

TEST_F(CatchResult, AFullTankOffersItsExpansionAndTheFishCanStillBeSold)
{
    Start();
    // Fills the tank through the account, not through the client, which is why the restart has to
    // follow before the client can find it full.
    for (int i = 0; i < Aquarium::Instance().GetAquarium(FISHERY)->NowSize(); ++i) Account().KeepFish(SERGEANT_MAJOR);
    Restart();
    ClosePopups();
    const CaughtFish fish = LandAFish(SERGEANT_MAJOR);
    EXPECT_TRUE(IsShowing("CatchResult/aquaFullTag"));
    Tap("CatchResult/keep");
    WaitFor("AquariumExpandPopup");
    // Leaving the expansion popup must bring back the result panel with its fish still undecided.
    Back();

    const int64_t gold = UserData::Instance().Gold();
    Tap("CatchResult/sell");
    EXPECT_EQ(UserData::Instance().Gold(), gold + fish.price);
}

TEST_F(CatchResult, ThePanelKeepsTheDoubledPriceAndEachNoteOpensAndClosesOnItsOwn)
{
    Start();
    const CaughtFish fish = LandAFish(SERGEANT_MAJOR);
    Wait(3);
    const Node* adOffer = WaitFor("CatchResult").Find("adOffer");
    ASSERT_TRUE(adOffer);
    EXPECT_EQ(adOffer->Get<Text>()->GetText(), std::to_string(2 * fish.price));

    Tap("CatchResult/points");
    // The note has to stay open by itself for this long, until it is tapped.
    Wait(2.5f);
    EXPECT_TRUE(IsShowing("CatchResult/pointsNote"));
    EXPECT_FALSE(IsShowing("CatchResult/comboNote"));
    EXPECT_THAT(TextsIn("CatchResult/pointsNote"), testing::Contains(Format("{0} P", fish.point)));

    Tap("CatchResult/pointsNote");
    EXPECT_FALSE(IsShowing("CatchResult/pointsNote"));

    Tap("CatchResult/comboInfo");
    EXPECT_TRUE(IsShowing("CatchResult/comboNote"));
    EXPECT_FALSE(IsShowing("CatchResult/pointsNote"));
    // Opens and closes the points note while the combo note is open, which must not be touched by
    // either.
    Tap("CatchResult/points");
    Tap("CatchResult/pointsNote");
    EXPECT_TRUE(IsShowing("CatchResult/comboNote")) << "one note closed the other";
}

TEST_F(CatchResult, AchievementsGoByRarityPointsAndTheCatchesBeforeThisOne)
{
    using namespace Achievements;
    Start([](server::Arranger& account) {
        for (int i = 0; i < 4; ++i) account.LandFish(SERGEANT_MAJOR);
    });
    const auto unlocked = [](std::string_view id) { return Platform::Games().UnlockTime(id).has_value(); };

    // The rare fish unlocks the rare achievement and not the common one, and 599 points fall short
    // of grade b. The four earlier landings are not yet enough for the novice.
    ReportCatchAchievements({.fishType = FishSortType::RARE, .point = 599});
    EXPECT_TRUE(unlocked(achievement_rare_tidewhirl));
    for (const auto id : {achievement_common_tidewhirl, achievement_grade_b, achievement_novice_angler})
        EXPECT_FALSE(unlocked(id)) << id;

    // The number of catches is not passed to ReportCatchAchievements(), so the record has to be
    // updated before the report. The 1100 points then unlock grades b and a together, but not the
    // next one.
    Inventory::Instance().UpdateBaitRecord(SERGEANT_MAJOR, 1, 1, 1);
    ReportCatchAchievements({.point = 1100});
    for (const auto id : {achievement_grade_b, achievement_grade_a, achievement_novice_angler})
        EXPECT_TRUE(unlocked(id)) << id;
    for (const auto id : {achievement_grade_a_2, achievement_amature_angler, achievement_full_load})
        EXPECT_FALSE(unlocked(id)) << id;
}

TEST_F(CatchResult, OnlyABattleItemThatCanBeUsedCanBeSelected)
{
    Start([](server::Arranger& account) {
        account.ReachLevel(2);
        for (const auto& [kind, count] :
             {std::pair{SortID::ITEM_WEIGHT, 3}, {SortID::ITEM_BITE, 3}, {SortID::ITEM_BIG, 0}})
            account.Set(kind, count);
    });
    // Three of the bite item are held and it is still refused, so holding an item is not enough;
    // the big one is refused with none held. The row on screen and the user's data must give the
    // same answer.
    for (const auto& [row, type, selectable] : {std::tuple{"weight", ExpItemType::WEIGHT, true},
                                                {"bite", ExpItemType::BITE, false},
                                                {"big", ExpItemType::BIG, false}}) {
        const std::string path = std::string("ExpItemInfo/") + row;
        Tap(path);
        EXPECT_EQ(Find<ExpItemListItem>(path).Checked(), selectable) << row;
        EXPECT_EQ(UserData::Instance().GetExpItem(type).Checked(), selectable) << row;
    }
    HookAFish();
    Settle();
    // Hooking a fish uses up one of the selected item: 3 - 1 = 2.
    EXPECT_EQ(Account().Holding(SortID::ITEM_WEIGHT), 2);
}

} // namespace
} // namespace tw
