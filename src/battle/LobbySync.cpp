#include "battle/LobbySync.h"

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
    // The quests, the fishery rewards and the events tell of a refusal themselves. For the others any answer counts:
    // a refused model keeps what it had, and the lobby opens on that.
    const ReplyHandler onReply = [onDone](const Reply&) { onDone(); };
    switch (flag) {
    case QUEST: return Quest::Instance().SyncMyQuest(onReply);
    case FISHERY_STAR: return FisheryStar::Instance().SyncFisheryReward(onDone);
    case AQUARIUM: return Aquarium::Instance().SyncAquariumInfo(onReply);
    case STORE: return Store::Instance().SyncProductList(onReply);
    case MY_CHAMP: return Contest::Instance().SyncMyChampRanking(onReply);
    case STARTER_PACK: return Store::Instance().SendStarterPackStore(Quest::Instance().CurrentFisheryID(), onReply);
    case GAME_EVENT: return GameEventManager::Instance().SyncGameEvent(onReply);
    case SEASON_PASS: return SeasonPass::Instance().SyncPassInfo(onReply);
    case MINI_GAME: return GameEventManager::Instance().SyncRecyclingGmae(onReply);
    case NONE:
    case ALL: return;
    }
}

} // namespace tw::LobbySync
