#include "battle/LobbySync.h"

#include "net/NetworkManager.h"
#include "player/contest/Contest.h"
#include "player/event/GameEventManager.h"
#include "player/fishery/Aquarium.h"
#include "player/fishery/FisheryStar.h"
#include "player/pass/SeasonPass.h"
#include "player/quest/Quest.h"
#include "player/store/Store.h"

namespace tw::LobbySync {

void Send(SyncFlag flag, const Action& onDone)
{
    // Only a sync that succeeded counts. A refused one is told as the quests' and the events' are, rather than the
    // lobby opening on what it could not bring up to date.
    const ReplyHandler onReply = [onDone](const Reply& reply) {
        if (reply.Ok()) return onDone();
        NetworkManager::Instance()->NetworkError();
    };
    switch (flag) {
    case QUEST: return Quest::Instance().SyncMyQuest(onReply);
    case FISHERY_STAR: return FisheryStar::Instance().SyncFisheryReward(onDone);
    case AQUARIUM: return Aquarium::Instance().SyncAquariumInfo(onReply);
    case STORE: return Store::Instance().SyncProductList(onReply);
    case MY_CHAMP: return Contest::Instance().SyncMyChampRanking(onReply);
    case STARTER_PACK:
        // Any answer will do: the lobby shows no offer without one.
        return Store::Instance().SendStarterPackStore(Quest::Instance().CurrentFisheryID(),
                                                      [onDone](const Reply&) { onDone(); });
    case GAME_EVENT: return GameEventManager::Instance().SyncGameEvent(onReply);
    case SEASON_PASS: return SeasonPass::Instance().SyncPassInfo(onReply);
    case MINI_GAME: return GameEventManager::Instance().SyncRecyclingGmae(onReply);
    case NONE:
    case ALL: return;
    }
}

} // namespace tw::LobbySync
