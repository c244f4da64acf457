#include "engine/ui/Widget.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quick/QuickMainQuestInfo.h"
#include "support/Play.h"

namespace tw {
namespace {

class QuestCard : public Play {
protected:
    void Start(uint16_t questID)
    {
        StartInLobby([=](server::Arranger& account) {
            account.SkipTutorial();
            account.ReachLevel(5);
            account.SetMainQuest(questID);
        });
        ClosePopups();
    }

    static QuickMainQuestInfo& Card() { return *MainUI::Instance()->quickMainQuestInfo; }

    /// The first page of the help that the button opens, which then closes.
    static std::string HelpPageOf(const std::string& button)
    {
        Tap(button);
        const std::string page = WaitFor("UIManualPopup/manualPage/Column").Name();
        Back();
        return page;
    }
};

TEST_F(QuestCard, ShowsTheRewardAsLargeAsTheQuestPopupAndOpensTheSameHelp)
{
    Start(1004);
    const float onCard = Find<Widget>("QuickMainQuest/getIcon").Size().x;
    Tap("QuickMainQuest/quest");
    EXPECT_EQ(onCard, Find<Widget>("MainQuestPopup/getIcon").Size().x);
    const std::string questHelp = HelpPageOf("MainQuestPopup/help");
    ClosePopups();

    EXPECT_EQ(HelpPageOf("QuickMainQuest/help"), questHelp);
}

// The help sign is small and sits on the card, whose own touch opens the quest: a finger that lands just beside the
// sign must still reach the help.
TEST_F(QuestCard, ATouchBesideTheHelpSignOpensTheHelpRatherThanTheQuest)
{
    Start(1004);
    const Rect sign = Find<Widget>("QuickMainQuest/help/sign").CanvasBounds();
    const Vec2 centre = (sign.min + sign.max) / 2.0f;
    for (const Vec2& beside : {Vec2(0, 18), Vec2(0, -18), Vec2(-18, 0), Vec2(18, 0)}) {
        TapAt(centre + beside);
        WaitFor("UIManualPopup");
        EXPECT_FALSE(IsShowing("MainQuestPopup")) << beside.x << ", " << beside.y;
        Back();
        WaitUntilGone("UIManualPopup");
    }
}

TEST_F(QuestCard, ItsShortcutTakesThePlaceOfTheGoalAndLeadsWhereTheQuestDoes)
{
    Start(1010);
    Card().SetShortcut();
    EXPECT_FALSE(IsShowing("QuickMainQuest/targetText"));
    Tap("QuickMainQuest/shortcut");
    EXPECT_TRUE(IsShowing("GearUI"));
    ClosePopups();

    Card().SetShortcut();
    Card().Refresh();
    EXPECT_FALSE(IsShowing("QuickMainQuest/shortcut"));
    EXPECT_TRUE(IsShowing("QuickMainQuest/targetText"));
}

} // namespace
} // namespace tw
