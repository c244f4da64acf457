/*
 * Tests the gear screen with its upgrade, reroll and exchange popups against the server's account.
 * OpenWithRods gives rods and keeps their indexes, by which the tests tell apart rods of the same
 * kind. Work waits for a reply, whereas BetweenResends holds one up, to show that it acts on what
 * was sent and not on what is selected by then. Many tests end with a fresh login, which must show
 * the same rods, gold and jewels as before.
 */
#include "server/account/Gear.h"

#include "art/tackle/RodModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "gear/rows/InvenGearListItem.h"
#include "gear/rows/OptionInfoListItem.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "store/StoreSteps.h"
#include "support/Play.h"

namespace tw {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr uint16_t GRADE_C = 101;
constexpr uint16_t GRADE_B = 102;
constexpr uint16_t GRADE_A = 103;
constexpr uint16_t GRADE_S = 104;
constexpr Color RED{1, 0, 0, 1};

class Gear : public Play {
protected:
    /// Opens the gear screen of an account that has these rods beside its first. Row "001" is `rods[0]`.
    void OpenWithRods(std::vector<uint16_t> rodIDs, int64_t gold = 100'000, int64_t jewels = 100'000)
    {
        // Rods are given in the order asked for, so rods[i] is the index of rodIDs[i]. The
        // account's first rod is not among them.
        StartInLobby([&](server::Arranger& account) {
            account.Set(SortID::GOLD, gold);
            account.Set(SortID::JEWEL, jewels);
            for (const uint16_t rodID : rodIDs) rods.push_back(account.Give(SortID::ROD, 1, rodID));
        });
        Tap("MainUI/gear");
    }

    // Keeps the order in which the rows are shown, so it serves to check sorting as well as
    // content.
    static std::vector<uint64_t> IndexesIn(const std::string& list)
    {
        std::vector<uint64_t> indexes;
        for (const Node* row : FindAll(list + "/GearListItem")) indexes.push_back(row->Get<ListItem>()->idx);
        return indexes;
    }

    // Rows are named by index with at least three digits, so index 7 in partsGrid is
    // partsGrid/007.
    static std::string RowOf(std::string_view popup, uint64_t idx) { return fmt::format("{}/{:03}", popup, idx); }

    /// Presses a workshop's button, and waits for its animations and its reply.
    static void Work(std::string_view button)
    {
        Tap(button);
        Wait(2);
    }

    /// Presses the button, and does something in the pause before the lost request is sent again.
    void BetweenResends(std::string_view button, const Action& meanwhile)
    {
        // Just the first request is lost: the network works again before the action in between, so
        // the resend gets through. The last wait covers the resend and its reply.
        network = [](Endpoint) { return Fate::LOST; };
        TapAt(Reach(button));
        Wait(0.1f);
        network = {};
        meanwhile();
        Wait(4);
    }

    // Catches a change that the client made only for itself. It must be called with the gear
    // screen in front, because the texts are read from its rod list before and after the restart.
    void ExpectAFreshLoginToAgree()
    {
        const auto showing = [] {
            const UserData& user = UserData::Instance();
            return std::tuple(TextsIn("GearUI/rodGrid"), user.Gold(), user.Jewel());
        };
        const auto before = showing();
        Restart();
        Tap("MainUI/gear");
        EXPECT_EQ(showing(), before);
    }

    // Server indexes of the given rods, in the order they were given.
    std::vector<uint64_t> rods;
};

} // namespace

TEST_F(Gear, AnEquippedRodIsInHandLeadsTheListAndIsWhatOthersAreComparedWith)
{
    OpenWithRods({GRADE_S, GRADE_B, GRADE_B});
    const uint64_t first = Inventory::Instance().EquippedRod()->IDX();
    // Each of the three is better than the rod in hand.
    EXPECT_THAT(FindAll("rodGrid/upGO"), SizeIs(3));
    EXPECT_FALSE(Inventory::Instance().CheckNew(SortID::ROD, 100));

    Tap("rodGrid/002");
    // A refused equip must leave the mark on the first rod; the next tap has no prepared answer
    // and succeeds.
    AnswerNext(Packet::EQUIP_GEAR, {{"ret", 3}});
    Tap("GearUI/equip");
    EXPECT_TRUE(IsShowing("rodGrid/000/equippedGO"));

    Tap("GearUI/equip");
    EXPECT_TRUE(IsShowing("rodGrid/002/equippedGO"));
    EXPECT_TRUE(IsShowing("rodGrid/000/downGO"));
    EXPECT_TRUE(IsShowing("rodGrid/001/upGO"));
    // Row 003 has the same grade as the rod now in hand, so it carries neither arrow.
    EXPECT_FALSE(IsShowing("rodGrid/003/upGO") || IsShowing("rodGrid/003/downGO"));
    Back();
    EXPECT_EQ(Find<RodModel>("RodController/RodModel").RodID(), GRADE_B);

    Restart();
    Tap("MainUI/gear");
    // The equipped rod leads, and the others follow in the order they were gained.
    EXPECT_THAT(IndexesIn("rodGrid"), ElementsAre(rods[1], first, rods[0], rods[2]));
}

TEST_F(Gear, AnEquipReplyActsOnWhatWasSentAndBackWaitsForIt)
{
    OpenWithRods({GRADE_B, GRADE_A});
    Tap("rodGrid/001");
    // The focus moves and Back is pressed while the equip request is still open. The reply must
    // equip the rod that was sent, and the screen must stay until then.
    BetweenResends("GearUI/equip", [] {
        TapAt(Reach("rodGrid/002"));
        PressKey(Key::ESCAPE);
    });
    EXPECT_EQ(Inventory::Instance().EquippedRod()->IDX(), rods[0]);
    EXPECT_TRUE(IsShowing("rodGrid/001/equippedGO"));
    Back();
    EXPECT_FALSE(IsShowing("GearUI"));
}

TEST_F(Gear, ALockSurvivesQuittingOnTheSpotAndProtectsTheRod)
{
    // The last rod has grade B too, but its id lies in the next hundred.
    OpenWithRods({GRADE_B, GRADE_B, GRADE_B, GRADE_A, GRADE_B + 100});
    Tap("rodGrid/002");
    Tap("GearUI/lock");

    // There is no pause after the lock, so it has to be stored even if the player leaves at once.
    Restart();
    Tap("MainUI/gear");
    EXPECT_TRUE(IsShowing("rodGrid/002/lockedGO"));
    Tap("rodGrid/001");
    Tap("GearUI/upgrade");
    // Only rods[2] can serve: rods[1] is locked, rods[3] has another grade, and rods[4] comes from
    // the other hundred.
    EXPECT_THAT(IndexesIn("partsGrid"), ElementsAre(rods[2]));
    Back();
    Tap("GearUI/exchange");
    EXPECT_THAT(IndexesIn("GearExchangePopup"), ElementsAre(rods[0], rods[2], rods[3]));
    // Opening the exchange has moved the focus from row 001 to the rod in hand.
    EXPECT_TRUE(IsShowing("rodGrid/000/focusedGO"));
}

TEST_F(Gear, ARodIsUpgradedTwiceInOnePopup)
{
    // The first of the six is upgraded, which leaves five spares: rods[1] to rods[5].
    OpenWithRods(std::vector(6, GRADE_C));
    Tap("rodGrid/001");
    Tap("GearUI/upgrade");
    Tap("partsGrid/GearListItem[0]");
    Work("GearUpgradePopup/upgrade");
    // One part of the two needed is not enough to send anything.
    EXPECT_THAT(Sent(Packet::GEAR_UPGRADE), IsEmpty());

    Tap("partsGrid/GearListItem[1]");
    // The part from the failed try is still chosen, so this tap would be the third and is not
    // taken. That is why rods[1] and rods[2] are used up, and rods[3] remains.
    Tap("partsGrid/GearListItem[2]");
    EXPECT_EQ(TextOf("countText"), "2 / 2");
    EXPECT_EQ(TextOf("priceText"), "150");
    Work("GearUpgradePopup/upgrade");
    EXPECT_THAT(IndexesIn("partsGrid"), ElementsAre(rods[3], rods[4], rods[5]));
    EXPECT_EQ(TextOf("priceText"), "250");

    // These rows are now rods[3] and rods[5], which leaves rods[4].
    Tap("partsGrid/GearListItem[0]");
    Tap("partsGrid/GearListItem[2]");
    Work("GearUpgradePopup/upgrade");
    Back();
    EXPECT_EQ(TextOf("rodGrid/001/levelText"), "LV 3");
    EXPECT_THAT(IndexesIn("rodGrid"), ElementsAre(testing::_, rods[0], rods[4]));
    // The two upgrades cost 150 and 250.
    EXPECT_EQ(UserData::Instance().Gold(), 100'000 - 400);
    ExpectAFreshLoginToAgree();
}

TEST_F(Gear, ARefusedUpgradeKeepsItsPartsAndThePopupStaysUntilTheReply)
{
    OpenWithRods({GRADE_C, GRADE_C});
    Tap("GearUI/upgrade");
    for (const uint64_t part : rods) Tap(RowOf("partsGrid", part));
    AnswerNext(Packet::GEAR_UPGRADE, {{"ret", 4}});
    Tap("GearUpgradePopup/upgrade");
    // Back is pressed before the reply and must not close the popup.
    PressKey(Key::ESCAPE);
    Wait(2);
    // The part has to be fully visible again after the refusal.
    EXPECT_EQ(Find<Widget>(RowOf("partsGrid", rods[0])).Alpha(), 1);

    Work("GearUpgradePopup/upgrade");
    const auto sent = Sent(Packet::GEAR_UPGRADE);
    ASSERT_THAT(sent, SizeIs(2));
    // The parts were not tapped again, so this also shows that the refusal left them chosen.
    EXPECT_EQ(sent[1].Get<std::string>("combineIDX"), fmt::format("{},{}", rods[0], rods[1]));
    // Both spares are gone now, and the popup points to the store instead.
    EXPECT_TRUE(IsShowing("GearUpgradePopup/goStoreGO"));
}

TEST_F(Gear, AnUpgradeShortOfSparesIsDimmedAndSaysWhatIsMissing)
{
    OpenWithRods({GRADE_C, GRADE_C});
    Tap("GearUI/upgrade");
    const Pressable& button = Find<Pressable>("GearUpgradePopup/upgrade");
    EXPECT_TRUE(button.Dimmed());
    // The dimmed button still takes the tap and says what is missing.
    Tap("GearUpgradePopup/upgrade");
    WaitFor("=" + Localization::Get("checkgearparts"));

    Tap(RowOf("partsGrid", rods[0]));
    EXPECT_TRUE(button.Dimmed());
    // Only the second part completes the set, so the button lights up here and not at the first.
    Tap(RowOf("partsGrid", rods[1]));
    EXPECT_FALSE(button.Dimmed());
    EXPECT_THAT(Sent(Packet::GEAR_UPGRADE), IsEmpty());
}

TEST_F(Gear, APriceOutOfReachIsRedAndOffersTheStore)
{
    // The upgrade costs 150 gold and a reroll of this grade 100 jewels, so both prices are out of
    // reach, the second by a single jewel.
    OpenWithRods({GRADE_C, GRADE_C, GRADE_C}, 99, 99);
    Tap("rodGrid/001");
    Tap("GearUI/upgrade");
    Tap("partsGrid/GearListItem[0]");
    Tap("partsGrid/GearListItem[1]");
    EXPECT_EQ(Find<Text>("priceText").GetColor(), RED);
    Tap("GearUpgradePopup/upgrade");
    Tap("PopupComponent/noButton");
    Back();

    Tap("GearUI/reroll");
    EXPECT_EQ(Find<Text>("priceText").GetColor(), RED);
    Tap("GearOptionPopup/reroll");
    Tap("PopupComponent/noButton");
    EXPECT_THAT(Sent(Packet::GEAR_UPGRADE), IsEmpty());
    EXPECT_THAT(Sent(Packet::GEAR_OPTION_CHANGE), IsEmpty());
}

TEST_F(Gear, GoldBoughtInTheStoreServesTheUpgradeThatWasLeftWaiting)
{
    OpenWithRods({GRADE_C, GRADE_C, GRADE_C}, 0);
    Tap("rodGrid/001");
    Tap("GearUI/upgrade");
    // The parts are chosen before the visit to the store and not again afterwards, so the popup
    // has to keep them.
    for (const uint64_t part : {rods[1], rods[2]}) Tap(RowOf("partsGrid", part));
    Tap("GearUpgradePopup/upgrade");
    Tap("PopupComponent/yesButton");
    Tap("StoreUI/60002/buy");
    TakeReward();
    Back();

    // The price has to be judged anew on return, or it would stay red.
    EXPECT_EQ(Find<Text>("GearUpgradePopup/priceText").GetColor(), Color::WHITE);
    Work("GearUpgradePopup/upgrade");
    Back();
    EXPECT_EQ(TextOf("rodGrid/001/levelText"), "LV 2");
}

TEST_F(Gear, WhatIsWonInTheStoreIsListedOnReturnAndTheFocusStays)
{
    OpenWithRods({GRADE_B});
    Tap("rodGrid/001");
    Tap("GearUI/store");
    Tap("StoreUI/40101/buy");
    TakeReward("TackleBoxRewardPopup");
    Back();

    EXPECT_TRUE(IsShowing("rodGrid/001/focusedGO"));
    const size_t listedRods = IndexesIn("rodGrid").size();
    Tap("GearUI/lineTab");
    // The box may hold a rod or a line, so the two lists are counted together.
    EXPECT_EQ(listedRods + IndexesIn("lineGrid").size(), 4u);
}

TEST_F(Gear, OptionsAreRerolledTwiceAndALockedOneIsKept)
{
    OpenWithRods({GRADE_S});
    // The second option is the one to be locked, so its id is noted before any reroll.
    const uint16_t kept = Inventory::Instance().GetRod(rods[0])->Options()[1].ID();
    Tap("rodGrid/001");
    Tap("GearUI/reroll");
    EXPECT_EQ(TextOf("priceText"), "250");
    Tap("OptionChangeListItem[1]");
    // Locking one option raises the price from 250 to 380.
    EXPECT_EQ(TextOf("priceText"), "380");

    Work("GearOptionPopup/reroll");
    Work("GearOptionPopup/reroll");
    // The second packet is looked at because the lock has to outlast the first reroll. An unlocked
    // slot is sent as 0.
    const Json second = Sent(Packet::GEAR_OPTION_CHANGE).at(1);
    EXPECT_THAT((std::array{second.Get<int>("setOpID"), second.Get<int>("setOpID2"), second.Get<int>("setOpID3")}),
                ElementsAre(0, kept, 0));
    // Two rerolls at 380 each.
    EXPECT_EQ(UserData::Instance().Jewel(), 100'000 - 760);
    Back();
    ExpectAFreshLoginToAgree();
}

TEST_F(Gear, ARerollEndsEvenIfItsOnlySlotIsLockedBeforeTheReply)
{
    OpenWithRods({GRADE_C});
    Tap("rodGrid/001");
    Tap("GearUI/reroll");
    // The slot is empty on this grade, so the tap locks nothing and the price stays at 100.
    Tap("OptionChangeListItem[2]");
    EXPECT_EQ(TextOf("priceText"), "100");

    // The only option is locked while the reroll is under way. The reply must still end the wait,
    // or the popup could not be closed.
    BetweenResends("GearOptionPopup/reroll", [] { TapAt(Reach("OptionChangeListItem[0]")); });
    // The lost request was sent again, so the count is taken here instead of being assumed.
    const size_t sent = Sent(Packet::GEAR_OPTION_CHANGE).size();
    Tap("GearOptionPopup/reroll");
    WaitFor("=" + Localization::Get("option_all_locked"));
    EXPECT_THAT(Sent(Packet::GEAR_OPTION_CHANGE), SizeIs(sent));
    Back();
    EXPECT_FALSE(IsShowing("GearOptionPopup"));
    ExpectAFreshLoginToAgree();
}

TEST_F(Gear, ARerollOfAPieceWithoutOptionsSaysSoAndSendsNothing)
{
    StartInLobby([&](server::Arranger& account) {
        rods.push_back(account.Give(SortID::ROD, 1, GRADE_C));
        // The options are removed before the client logs in, so it never sees the rod with any.
        // Give comes first, because the edit needs the index it returns.
        account.Edit([&](server::Account& edited) { server::FindGear(edited, SortID::ROD, rods[0])->options.clear(); });
    });
    Tap("MainUI/gear");
    Tap("rodGrid/001");
    Tap("GearUI/reroll");
    Tap("GearOptionPopup/reroll");
    WaitFor("=" + Localization::Get("option_none"));
    EXPECT_THAT(Sent(Packet::GEAR_OPTION_CHANGE), IsEmpty());
}

TEST(OptionRanges, AGradeSpansItsLowestAndHighestValue)
{
    OptionRatioData range;
    // Grade 1 gets 9, 5 and 7, which gives 5 to 9: the first value must replace the initial 0, or
    // the minimum would stay there. Grade 2 gets none and stays at 0, and grade 4 lies outside the
    // four entries and is ignored.
    for (const auto [grade, value] : {std::pair(1, 9), {1, 5}, {1, 7}, {3, 12}, {4, 99}}) range.SetValue(grade, value);
    EXPECT_THAT(range.min, ElementsAre(0, 5, 0, 12));
    EXPECT_THAT(range.max, ElementsAre(0, 9, 0, 12));
}

TEST_F(Gear, SparesAreExchangedForRivalCoins)
{
    OpenWithRods({GRADE_S, GRADE_C, GRADE_A, GRADE_B});
    Tap("GearUI/exchange");
    // Sorted from the lowest grade to the highest, whatever the order in which the rods were
    // gained.
    EXPECT_THAT(IndexesIn("GearExchangePopup"), ElementsAre(rods[1], rods[3], rods[2], rods[0]));
    EXPECT_FALSE(IsShowing("rivalStoreBtnGO"));

    Tap("GearExchangePopup/checkAll");
    Tap("GearExchangePopup/lineTab");
    EXPECT_TRUE(IsShowing("GearUI/lineGrid"));
    EXPECT_TRUE(IsShowing("emptyGO"));
    Tap("GearExchangePopup/rodTab");
    // Changing the tab has cleared what was checked.
    EXPECT_EQ(TextOf("gainRcoinText"), "0");

    Tap("GearExchangePopup/checkAll");
    Tap(RowOf("GearExchangePopup", rods[3]));
    // Unchecking a single rod also takes the mark off the box for all.
    EXPECT_FALSE(IsShowing("checkAllGO"));
    EXPECT_EQ(TextOf("gainRcoinText"), "8");
    Work("GearExchangePopup/exchange");
    EXPECT_THAT(IndexesIn("GearExchangePopup"), ElementsAre(rods[3]));
    // The client's coins and the server's holding are read separately and must agree.
    EXPECT_EQ(UserData::Instance().Rcoin(), 8);
    EXPECT_EQ(Account().Holding(SortID::RP), 8);
    Back();
    ExpectAFreshLoginToAgree();
}

TEST_F(Gear, TheExchangeLeadsToTheRivalStoreWhichShowsTheCoinsOfAnEarlierDay)
{
    StartInLobby([](server::Arranger& account) {
        account.ReachLevel(5);
        // The coins are set in the account beforehand and not earned in an exchange, so the store
        // has to show a balance that no reply of this session has brought.
        account.Set(SortID::RP, 77);
    });
    ClosePopups();
    Tap("MainUI/gear");
    Tap("GearUI/exchange");
    Tap("GearExchangePopup/rivalStoreBtnGO");
    WaitFor("RivalUI/=77");
    EXPECT_THAT(Sent(Packet::RIVAL_STORE), SizeIs(1));
}

TEST_F(Gear, AnExchangeReplyRemovesWhatWasSentWhateverIsCheckedByThen)
{
    OpenWithRods({GRADE_C, GRADE_B});
    Tap("GearUI/exchange");
    Tap(RowOf("GearExchangePopup", rods[0]));
    // By the time the reply comes, both rods are checked and another tab is open. Only rods[0] was
    // sent, so rods[1] must remain.
    BetweenResends("GearExchangePopup/exchange", [] {
        TapAt(Reach("GearExchangePopup/checkAll"));
        TapAt(Reach("GearExchangePopup/lineTab"));
    });
    Tap("GearExchangePopup/rodTab");
    EXPECT_THAT(IndexesIn("GearExchangePopup"), ElementsAre(rods[1]));
    Back();
    ExpectAFreshLoginToAgree();
}

} // namespace tw
