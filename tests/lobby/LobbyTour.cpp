/*
 * Walks the lobby through states worth seeing and takes a named picture of each. Every test
 * arranges its own account, clears the opening popups and then moves on by taps, so a picture
 * depends on the steps before it.
 */
#include "data/GameManager.h"
#include "lobby/hub/HintPopup.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quick/QuickMainQuestInfo.h"
#include "player/quest/Quest.h"
#include "support/Play.h"

namespace tw {

TEST_F(Tour, LobbyOfANewPlayer)
{
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    // Finishes the first quest in the model alone, so the card needs the refresh to show it.
    Quest::Instance().UpdateQuestMain(1001, 1);
    MainUI::Instance()->quickMainQuestInfo->Refresh();
    Shot("lobby_first_quest_done", 6);
    Tap("QuickMainQuest/claim");
    ClosePopups();
    Shot("lobby_new_player");
}

TEST_F(Tour, LobbyWithCoveredBoosters)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.ReachLevel(7);
        account.Set(SortID::ITEM_WEIGHT, 0);
        account.Set(SortID::ITEM_BITE, 6);
    });
    ClosePopups();
    // Six of these boosters are in stock, so the press brings up the reason about the bait and not
    // the one about an empty stock.
    Tap("ExpItemInfo/bite");
    Shot("lobby_booster_needs_fish_bait", 0.5f);
}

TEST_F(Tour, Lobby)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.ReachLevel(7);
        account.Give(SortID::GOLD, 123456);
        account.Give(SortID::BAIT, 2, 105);
        account.Give(SortID::BAIT, 20, 110);
        account.EquipBait(110, 3);
        account.SetMainQuest(1004);
    });
    ClosePopups();
    Tap("MainUI/fold");
    Shot("lobby", 2);
    // The second tap folds the menu again, and the card is slid away too before the next picture.
    Tap("MainUI/fold");
    Tap("MainUI/slide");
    Shot("lobby_folded");
    Tap("MainUI/menu");
    Shot("lobby_side_menu");
    Tap("MenuSelectUI/close");

    for (uint16_t id = 1; id <= 5; ++id) {
        HintPopup::Create(id);
        Shot("hint_" + std::to_string(id));
        ClosePopups();
    }

    // The mode is set directly and must come before the cast, which here opens the bonuses and not
    // a popup about energy.
    MainUI::Instance()->SetGameMode(GameMode::RIVAL);
    Shot("lobby_rival_battle");
    Tap("MainUI/cast");
    WaitFor("OptionItemInfo");
    Shot("cast_bonuses", 0.5f);
}

} // namespace tw
