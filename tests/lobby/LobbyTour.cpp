#include "support/Play.h"

namespace tw {

TEST_F(Tour, Lobby)
{
    StartInLobby();
    ClosePopups();
    Shot("lobby_new_player", 2);
    Tap("MainUI/fold");
    Shot("lobby");
    Tap("MainUI/menu");
    Shot("lobby_side_menu");
}

} // namespace tw
