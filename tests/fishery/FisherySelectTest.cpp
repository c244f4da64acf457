/*
 * Checks how the player picks a fishery and travels there, from the gear screen, the lobby and the
 * popup that announces a new one. Each test opens the fisheries it needs on the account, taps
 * through the panel and compares the result with the current fishery or the state of the widgets.
 */
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/ui/Button.h"
#include "fishery/select/FisheryListItem.h"
#include "fishery/select/FisheryOpenPopup.h"
#include "fishery/select/FisherySelectUI.h"
#include "foundation/Localization.h"
#include "support/Play.h"

namespace tw {

TEST_F(Play, OnlyAnOpenFisheryIsTravelledToAndTheHostScreenReturnsThere)
{
    StartInLobby([](server::Arranger& account) { account.OpenFishery(300); });
    ClosePopups();
    Tap("MainUI/gear");
    Tap("GearUI/fishery");
    EXPECT_TRUE(IsShowing("FisherySelectUI/100/playing"));
    // Going to the fishery one is already in just closes the panel.
    Tap("FisherySelectUI/go");
    EXPECT_FALSE(IsShowing("FisherySelectUI"));

    Tap("GearUI/fishery");
    Tap("FisherySelectUI/400");
    Tap("FisherySelectUI/go");
    WaitFor("=" + Localization::Get("unopenedfishery"));
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 100);

    // The panel is still open after the refusal, so another row can be chosen without opening it
    // again.
    Tap("FisherySelectUI/300");
    Tap("FisherySelectUI/go");
    WaitFor("GearUI/=3. Emerald River");
    Tap("GearUI/fishery");
    const Widget& grid = Find<Widget>("fisheryGrid");
    // With the player now at 300, the reopened list must already be scrolled by one cell height
    // and a gap.
    EXPECT_EQ(grid.AnchoredPosition().y, grid.GetFlow().cell.y + grid.GetFlow().gap.x);
}

TEST_F(Play, TheButtonToALockedFisheryIsDimmed)
{
    StartInLobby();
    Tap("MainUI/fishery");
    // The same button object is watched through all three selections, so the dimming has to follow
    // the chosen row.
    const Pressable& go = Find<Pressable>("FisherySelectUI/go");
    EXPECT_FALSE(go.Dimmed());
    Tap("FisherySelectUI/400");
    EXPECT_TRUE(go.Dimmed());
    Tap("FisherySelectUI/100");
    EXPECT_FALSE(go.Dimmed());
}

TEST_F(Play, RebuildingTheFisheryPanelDoublesNeitherRowsNorListeners)
{
    StartInLobby();
    Tap("MainUI/fishery");
    // Opening the panel has already built the rows once; this second build must replace them, not
    // add to them.
    Find<FisherySelectUI>("FisherySelectUI").UpdateFishery();
    EXPECT_EQ(FindAll("fisheryGrid/FisheryListItem").size(), GameManager::ServerGD().LevelUpFisheryOpen.size());

    int clicks = 0;
    auto& row = Find<FisheryListItem>("fisheryGrid/200");
    // The row is set twice with the same callback. Were listeners to pile up, one tap would count
    // 2.
    for (int build = 0; build < 2; ++build) row.Set(200, [&](ListItem&) { ++clicks; });
    Tap("fisheryGrid/200");
    EXPECT_EQ(clicks, 1);

    Tap("FisherySelectUI/close");
    WaitUntilGone("FisherySelectUI");
    // In this mode the same lobby button must not open the panel.
    GameManager::SetGameMode(GameMode::RIVAL);
    Tap("MainUI/fishery");
    EXPECT_FALSE(IsShowing("FisherySelectUI"));
}

TEST_F(Play, TheNewsOfAFisheryLeadsThere)
{
    StartInLobby([](server::Arranger& account) { account.OpenFishery(200); });
    FisheryOpenPopup::Create(200);
    EXPECT_EQ(TextOf("FisheryOpenPopup/title"), "Mirror Lake is open!");
    Tap("FisheryOpenPopup/go");
    WaitForLobby();
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 200);
}

} // namespace tw
