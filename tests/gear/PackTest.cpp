/*
 * Checks opening packs and capsule boxes through the real popups, against a server whose next
 * reply can be replaced. The fixture enters the lobby, gives packs on the server, syncs them to
 * the client and counts how often the final close callback runs. Replies set with AnswerNext must
 * be in place before Open, because Open already sends the request. The later tests drive the store
 * panels directly, and the colour table needs no running game.
 */
#include "engine/markup/Template.h"
#include "engine/ui/Image.h"
#include "gear/packs/CardpackInfo.h"
#include "gear/packs/CardpackOpenPopup.h"
#include "gear/packs/CardpackRewardInfo.h"
#include "gear/packs/GachaInfo.h"
#include "gear/packs/GachaRewardPopup.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "server/Arranger.h"
#include "support/Play.h"
#include "ui/UIManager.h"

#include <gmock/gmock.h>

namespace tw {

namespace {

using enum SortID;
using testing::ElementsAre;

// Shared ground for the pack tests: an empty lobby to start from, helpers to open and tap through
// packs, and a snapshot of what the player owns.
class Packs : public Play {
protected:
    void SetUp() override
    {
        StartInLobby();
        ClosePopups();
    }

    /// As a reward screen would: fetches the packs, and opens the first.
    void Open(std::initializer_list<SortID> kinds)
    {
        // The packs are given on the server's side, so the sync has to come after the loop for the
        // client to learn of them.
        for (const SortID kind : kinds) Account().Give(kind, 1, 100);
        Inventory::Instance().SyncCardpack([this](const Reply&) {
            CardpackOpenPopup::Create(Inventory::Instance().OpenCardpack(), [this] { ++closed; });
        });
        WaitFor("CardpackOpenPopup");
    }

    /// Opens the pack and taps until the result shows; gives the counter's text at each card.
    static std::vector<std::string> TapThrough(const Action& atEachCard = [] {})
    {
        // The sealed pack must offer its skip button before the tap on open can count.
        WaitFor("skip");
        Tap("CardpackOpenPopup/open");
        WaitFor("revealPanel");
        std::vector<std::string> counts;
        // The loop has no fixed length: it ends when the reveal panel goes, so the size of the
        // returned list is the number of cards. The text is read before the tap on next, while its
        // own card is still up.
        while (IsShowing("revealPanel")) {
            Wait(0.7f);
            counts.push_back(TextOf("CardpackOpenPopup/countText"));
            atEachCard();
            Tap("CardpackOpenPopup/next");
        }
        WaitFor("resultGrid/ListItem");
        return counts;
    }

    // Gold first, then the number of rods, then one number per bait that folds level and amount
    // together: level 2 with 35 pieces gives 2035. Amounts of 1000 or more would run into the
    // level. Tests rely on positions 0 and 1.
    static std::vector<int64_t> Holdings()
    {
        std::vector<int64_t> counts{UserData::Instance().Gold(), std::ssize(Inventory::Instance().MyRods())};
        for (const auto& bait : Inventory::Instance().MyBaits())
            counts.push_back(bait->Level() * 1000 + bait->Amount());
        return counts;
    }

    // Raised when the whole run of packs is done, not after each pack.
    int closed = 0;
};

TEST_F(Packs, OneIsTappedThroughAndTheNextSkippedAndALoginAgrees)
{
    const auto before = Holdings();
    Open({PACK_ROD_NORMAL, PACK_BAIT_GRAND});
    // Back on a sealed pack must not dismiss it, or the tapping that follows would find nothing to
    // open.
    Back();
    EXPECT_THAT(TapThrough(), ElementsAre("3 of 4 left", "2 of 4 left", "1 of 4 left", "0 of 4 left"));
    EXPECT_EQ(FindAll("resultGrid/CardpackGearListItem").size(), 3u);
    Tap("CardpackOpenPopup/ok");
    // The second pack is still waiting, so the callback must not have run yet.
    EXPECT_EQ(closed, 0);

    Tap("CardpackOpenPopup/skip");
    Back();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(IsShowing("CardpackOpenPopup"));
    EXPECT_EQ(Sent(Packet::DAILY_QUEST_PROGRESS).size(), 2u);

    const auto after = Holdings();
    // The sums span both packs, the tapped one and the skipped one.
    EXPECT_EQ(after[0], before[0] + 850);
    EXPECT_EQ(after[1], before[1] + 3);
    // A fresh login reloads the holdings from the server, which shows that what the client added
    // up by itself matches.
    Restart();
    EXPECT_EQ(Holdings(), after);
    EXPECT_FALSE(IsShowing("CardpackOpenPopup"));
}

TEST_F(Packs, ABonusCardInARodPackComesLastOnTheBaitCardAndGoldKeepsAllItsBits)
{
    // Too big for 32 bits: cut down to them, it would come out as 705032704.
    constexpr int64_t FORTUNE = 5'000'000'000;
    const InvenRod rod{{}, 9001, 101, 1};
    // Marked as new on purpose. The expected list has the bonus mark but no red dot, so the bonus
    // mark alone is shown on its card.
    const InvenBaitEx bonus{{.baitIDX = 9002, .BaitID = 119, .BaitLv = 1, .amount = 1, .checkNew = 1}, 2};
    AnswerNext(Packet::CARDPACK_OPEN, {{"ret", 1},
                                       {"userGold", FORTUNE},
                                       {"getJewel", 5},
                                       {"sortID", ROD},
                                       {"rodData", std::vector{rod}},
                                       {"bonusCard", bonus}});
    Open({PACK_ROD_NORMAL});

    std::vector<std::string> cards;
    TapThrough([&] {
        // Runs once per card, so the order of the collected names is the order of the cards, and a
        // part showing on two cards would appear twice.
        for (const char* part : {"goodsCard/=Jewels", "gearCard", "baitCard/bonusGO", "baitCard/reddotGO"})
            if (IsShowing(part)) cards.emplace_back(part);
    });
    EXPECT_THAT(cards, ElementsAre("goodsCard/=Jewels", "gearCard", "baitCard/bonusGO"));
    EXPECT_TRUE(IsShowing("resultGrid/119/bonusGO"));
    EXPECT_EQ(Inventory::Instance().GetBaitByID(119)->Amount(), 1);
    EXPECT_EQ(UserData::Instance().Gold(), FORTUNE);
}

TEST_F(Packs, TheSummarysNewMarksStayClearOfTheNextCard)
{
    Open({PACK_BAIT_GRAND});
    TapThrough();
    const auto marks = FindAll("resultGrid/reddotGO");
    // Without a mark the loop would check nothing and still pass.
    ASSERT_FALSE(marks.empty());
    for (Node* mark : marks) {
        const Rect tile = mark->Parent()->Get<Widget>()->CanvasBounds();
        EXPECT_LE(mark->Get<Widget>()->CanvasBounds().max.x, tile.max.x) << mark->Parent()->Name();
    }
}

TEST_F(Packs, APackWithoutGoldOrJewelsCountsOnlyItsGear)
{
    // With neither gold nor jewels in the reply there is no goods card, so three rods make three
    // cards and the counter starts at 2 of 3.
    AnswerNext(Packet::CARDPACK_OPEN,
               {{"ret", 1},
                {"sortID", ROD},
                {"rodData", std::vector<InvenRod>{{{}, 9001, 101, 1}, {{}, 9002, 102, 1}, {{}, 9003, 103, 1}}}});
    Open({PACK_ROD_NORMAL});
    EXPECT_THAT(TapThrough(), ElementsAre("2 of 3 left", "1 of 3 left", "0 of 3 left"));
    EXPECT_EQ(FindAll("resultGrid/CardpackGearListItem").size(), 3u);
}

TEST_F(Packs, AfterARefusalYesAsksForTheSamePackAgain)
{
    AnswerNext(Packet::CARDPACK_OPEN, {{"ret", 2}});
    Open({PACK_LINE_NORMAL});
    Tap("PopupComponent/yesButton");
    WaitFor("CardpackOpenPopup/skip");
    const std::vector<Json> sent = Sent(Packet::CARDPACK_OPEN);
    // Must stop here on failure, since the next line indexes both requests.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["cardpackIDX"], sent[1]["cardpackIDX"]);
}

TEST_F(Packs, AfterARefusalNoLeavesForTheTitleAndCountsNothing)
{
    AnswerNext(Packet::CARDPACK_OPEN, {{"ret", 2}});
    // The second pack is there to show that it is left alone: one open request in all, and no
    // quest progress.
    Open({PACK_LINE_NORMAL, PACK_ROD_NORMAL});
    TapAt(Reach("PopupComponent/noButton"));
    WaitUntil([] { return UIManager::Instance()->OnEntry(); }, "the title");
    EXPECT_FALSE(IsShowing("ToastElement"));
    EXPECT_EQ(Sent(Packet::CARDPACK_OPEN).size(), 1u);
    EXPECT_TRUE(Sent(Packet::DAILY_QUEST_PROGRESS).empty());
    EXPECT_EQ(closed, 0);
}

TEST_F(Packs, ABoxOpensItsCapsulesInTurnAndShowsOneNameAtATime)
{
    RewardPkgData box;
    box.sortID = GACHA_BOX_GRAND;
    box.rewardList.assign(10, {BAIT, 102, 3});
    // One entry differs from its neighbours, so the name shown for item 1 can be told from that of
    // item 0.
    box.rewardList[1] = {GOLD, 0, 300};
    std::vector<RewardItemData> handedBack;
    GachaRewardPopup::Create(box, [&](const std::vector<RewardItemData>& rewards) { handedBack = rewards; });

    // The capsules come over time: none at 0.45 s, two at 0.75 s, all ten by 3.25 s. The Back in
    // between must not close the popup or lose any of them.
    Wait(0.45f);
    EXPECT_EQ(FindAll("GachaRewardListItem").size(), 0u);
    Wait(0.3f);
    EXPECT_EQ(FindAll("GachaRewardListItem").size(), 2u);
    EXPECT_EQ(Find<Image>("capsuleIcon").GetColor(), Color::FromHex(0x5BA9FB));
    Back();
    Wait(2.5f);
    EXPECT_EQ(FindAll("GachaRewardListItem").size(), 10u);

    Tap("GachaRewardListItem[0]");
    EXPECT_EQ(TextOf("GachaRewardPopup/bodyList"), "Blue Tang (1. Coral Bay)");
    Tap("GachaRewardListItem[1]");
    EXPECT_EQ(TextOf("GachaRewardPopup/bodyList"), "Gold");
    // A second tap on the same item puts its name away, where a tap on another item replaced it.
    Tap("GachaRewardListItem[1]");
    EXPECT_FALSE(IsShowing("GachaRewardPopup/bodyList"));
    Back();
    EXPECT_EQ(handedBack, box.rewardList);

    // The check follows with no frame in between, so the callback has to run inside Create itself.
    GachaRewardPopup::Create({}, [this] { ++closed; });
    EXPECT_EQ(closed, 1) << "an empty box closes at once";
}

TEST_F(Packs, TheStoresPanelsListOnlyWhatTheLastKindHolds)
{
    Node& root = UIManager::Instance()->OverlayRoot();
    auto& pack = Instantiate<CardpackRewardInfo>("CardpackContents", root);
    pack.Set(PACK_BAIT_GRAND);
    pack.Set(PACK_BAIT_NORMAL);
    // The same panel is filled three times, so rows left over from an earlier kind would show up
    // in the exact list below. The 12 cards are the 3 rare and 9 common ones; the bonus is not
    // counted in.
    pack.Set(SortID(499));
    EXPECT_THAT(TextsIn("CardpackRewardInfo"),
                ElementsAre("Cards", "12", "Rare", "×3", "Common", "×9", "100", "Unique", "Bonus (15%)", "×1"));

    auto& box = Instantiate<GachaRewardInfo>("GachaContents", root);
    box.Set(GACHA_BOX_NORMAL);
    box.Set(TACKLE_BOX_BONUS);
    EXPECT_THAT(TextsIn("GachaRewardInfo"), ElementsAre("Rod", "Line"));
    EXPECT_EQ(FindAll("GachaRewardInfo/rodGradeGO").size(), 2u);

    auto& machine = Instantiate<GachamachineInfo>("GachaMachine", root);
    // Ten comes before nine so that the tag has to be taken off again on the same panel.
    for (const int amount : {10, 9}) {
        machine.Set(TACKLE_BOX_NORMAL, amount);
        EXPECT_EQ(IsShowing("GachamachineInfo/guaranteeTag"), amount == 10);
    }
}

TEST(CardpackInfo, EveryFamilyFindsItsColours)
{
    // The event kinds run on from 7 to 11, and the bare number 70 gets 0.
    const std::pair<SortID, int> cases[]{{PACK_BAIT_FREE, 0},     {PACK_QUEST_LINE, 0},    {PACK_LINE_BIG, 1},
                                         {REWARD_BAIT_GRAND, 2},  {BANNER_BAIT_COMMON, 3}, {PACK_ROD_LEGEND, 6},
                                         {BANNER_BAIT_LEGEND, 6}, {EVENT_BAIT_1, 7},       {EVENT_BAIT_5, 11},
                                         {SortID(70), 0}};
    for (const auto& [kind, index] : cases) EXPECT_EQ(CardpackInfo::ColorIndex(kind), index) << int(kind);
}

} // namespace

} // namespace tw
