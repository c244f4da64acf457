#include "lobby/hub/HintPopup.h"
#include "support/Play.h"

namespace tw {

TEST_F(Tour, LobbyOfANewPlayer)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.SetMainQuest(1001, true);
    });
    Shot("lobby_first_quest_done", 6);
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
    Tap("MainUI/fold");
    Tap("MainUI/slide");
    Shot("lobby_folded");
    Tap("MainUI/menu");
    Shot("lobby_side_menu");
    Tap("MenuSelectUI/close");

    for (uint16_t id = 1; id <= 5; ++id) {
        HintPopup::Create(id);
        Shot("hint_" + std::to_string(id));
        Back();
    }
}

} // namespace tw
