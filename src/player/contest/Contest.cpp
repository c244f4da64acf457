/*
 * Requests the championship's state, result, reward and the player's own record from the server,
 * keeps the latest successful answers, and holds the rival battle. A request stores its handler in
 * a member, sends, and on the reply updates the kept record before the handler runs, so a handler
 * can already read the new data through the getters. The rival battle is filled by its setters and
 * sends nothing itself.
 */
#include "player/contest/Contest.h"

#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

// Makes a new record instead of writing into the old one, so a pointer that a caller took earlier
// still shows the values it had then.
template <class Record>
void KeepOnSuccess(std::shared_ptr<const Record>& kept, const Reply& reply)
{
    if (reply.Ok()) kept = std::make_shared<Record>(reply.json.As<Record>());
}

} // namespace

void Contest::SyncChamp(ReplyHandler onSync)
{
    onEndChampSync = std::move(onSync);
    NetworkManager::Instance()->SendOnlyHeader(Packet::CHAMP_INFO, [this](const Reply& reply) {
        KeepOnSuccess(champ, reply);
        CallOnce(onEndChampSync, reply);
    });
}

void Contest::SyncChampResult(ReplyHandler onSync)
{
    onEndChampSync = std::move(onSync);
    NetworkManager::Instance()->SendOnlyHeader(Packet::CHAMP_RESULT, [this](const Reply& reply) {
        KeepOnSuccess(champResult, reply);
        CallOnce(onEndChampSync, reply);
    });
}

void Contest::SendChampReward(uint64_t champIdx, ReplyHandler onSync)
{
    onEndChampSync = std::move(onSync);
    const auto onReply = [this](const Reply& reply) {
        KeepOnSuccess(champReward, reply);
        if (reply.Ok()) CallOnce(onEndChampSync, reply);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::CHAMP_REWARD, {{"rewardChampIndex", champIdx}}, onReply);
}

void Contest::SyncMyChampRanking(ReplyHandler onSync)
{
    onEndMyChampSync = std::move(onSync);
    NetworkManager::Instance()->SendOnlyHeader(Packet::MY_CHAMP, [this](const Reply& reply) {
        if (reply.Ok()) {
            // Overwritten in place, so a reference from MyChamp() sees the new values at once.
            myChamp = reply.json.As<MyChampForSerialize>();
            UserData::Instance().SetLevelupReward(myChamp.levelupReward);
        }
        CallOnce(onEndMyChampSync, reply);
    });
}

std::vector<ContestRankingData> Contest::ChampRanker() const
{
    return champResult ? champResult->rankingData : std::vector<ContestRankingData>();
}

void Contest::SetRivalUser(std::string userId, std::string userName, int32_t pictureId, std::string countryCode)
{
    // Creates the record if there is none, so the opponent and the battle details may be set in
    // either order.
    RivalBattleData& battle = RivalBattle();
    battle.userID = std::move(userId);
    battle.userName = std::move(userName);
    battle.pictureID = pictureId;
    battle.countryCode = std::move(countryCode);
}

void Contest::SetRivalBattleInfo(uint64_t battleIdx, int64_t battleEndTime, uint16_t fishery, uint16_t fish1Target,
                                 uint16_t fish2Target, uint16_t fish3Target, int32_t score, int32_t fishScore1,
                                 int32_t fishScore2, int32_t fishScore3)
{
    RivalBattleData& battle = RivalBattle();
    battle.battleIDX = battleIdx;
    battle.bFishery = fishery;
    battle.fish1Target = fish1Target;
    battle.fish2Target = fish2Target;
    battle.fish3Target = fish3Target;
    // Must come after RivalBattle(), because without a record this call returns early. The default
    // scores of 0 also clear the points of the battle before.
    UpdateBattleInfo(battleEndTime, score, fishScore1, fishScore2, fishScore3);
}

void Contest::UpdateBattleInfo(int64_t battleEndTime, int32_t score, int32_t fishScore1, int32_t fishScore2,
                               int32_t fishScore3)
{
    if (!rivalBattleInfo) return;
    rivalBattleInfo->battleEndTime = battleEndTime;
    rivalBattleInfo->score = score;
    rivalBattleInfo->fishScore1 = fishScore1;
    rivalBattleInfo->fishScore2 = fishScore2;
    rivalBattleInfo->fishScore3 = fishScore3;
}

} // namespace tw
