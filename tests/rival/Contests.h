#pragma once

#include "driver/Angler.h"
#include "foundation/UtcTime.h"
#include "player/contest/Contest.h"
#include "server/Calendar.h"
#include "support/Play.h"

// Steps that the tests and the tour of the contests share.
namespace tw {

/// Unlocks the championship and the rival mode, with jewels, coins and energy to spend.
inline void Contender(server::Arranger& account)
{
    account.SkipTutorial();
    account.ReachLevel(5);
    account.Set(SortID::JEWEL, 100);
    account.Set(SortID::RP, 500);
    account.Set(SortID::ENERGY, 100);
}

inline void OpenRivals(Session& session)
{
    session.ClosePopups();
    session.Tap("MainUI/RivalInfo");
    session.WaitFor("RivalUI/RivalUserListItem");
}

/// From the rival screen into a battle against the first opponent who is left.
inline void StartRivalBattle(Session& session)
{
    session.Tap("RivalUI/challenge");
    session.Tap("RivalStartPopup/start");
    session.WaitFor("RivalBattleInfo/leave", 30);
    session.Settle();
}

/// The same, and back to its result.
inline void LeaveRivalBattle(Session& session)
{
    session.Tap("RivalBattleInfo/leave");
    session.Tap("RivalBattleOverPopup/leave");
    session.WaitFor("RivalResultPopup");
}

/// Enters the championship for the first time, past its gift and its help page.
inline void EnterChampionship(Session& session)
{
    session.ClosePopups();
    session.Tap("MainUI/ChampInfo");
    for (const char* popup : {"RewardPopup", "UIManualPopup"}) {
        session.WaitFor(popup);
        while (session.IsShowing(popup)) session.Back();
    }
}

/// From the championship's screen to its first target, which is landed and sold.
inline void ScoreInChampionship(Session& session)
{
    session.Tap("ChampUI/go");
    session.WaitUntilGone("ChampUI");
    session.WaitForLobby();
    session.ClosePopups();
    LandAFish(Contest::Instance().ChampInfo()->fishID1);
    session.Tap("CatchResult/sell");
}

/// Moves the clocks to that long after the end of the cycle's current period.
inline void SkipToEndOf(Session& session, server::Cycle cycle, int64_t offset = server::MINUTE_MS)
{
    session.SkipTime(cycle.NextReset(UtcTime::NowMillis()) + offset - UtcTime::NowMillis());
}

} // namespace tw
