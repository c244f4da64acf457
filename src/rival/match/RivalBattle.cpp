#include "rival/match/RivalBattle.h"

#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/contest/Contest.h"
#include "player/user/UserData.h"
#include "rival/match/RivalBattleInfo.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

struct RivalBattleForSerialize : RivalBattleData {
    int64_t userJewel = 0;

    TW_JSON_DERIVED_FIELDS(RivalBattleData, userJewel)
};

void MakeCurrent(const std::string& userID, const UserProfileData& rival)
{
    Contest::Instance().SetRivalUser(userID, rival.userName, rival.pictureID, rival.countryCode);
}

void ResetPanel()
{
    if (MainUI* lobby = MainUI::Instance()) lobby->rivalBattleInfo->Reset();
}

} // namespace

void RivalBattle::Request(const std::string& userID, const UserProfileData& rival, bool retry, ReplyHandler onEnd)
{
    const auto onReply = [userID, rival, onEnd = std::move(onEnd)](const Reply& reply) {
        if (reply.Ok()) {
            const auto battle = reply.json.As<RivalBattleForSerialize>();
            UserData::Instance().SetJewel(battle.userJewel);
            MakeCurrent(userID, rival);
            Contest::Instance().SetRivalBattleInfo(battle.battleIDX, battle.battleEndTime, battle.bFishery,
                                                   battle.fish1Target, battle.fish2Target, battle.fish3Target);
            ResetPanel();
        }
        onEnd(reply);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::RIVAL_START, {{"bUserID", userID}, {"retry", int(retry)}},
                                                   onReply);
}

void RivalBattle::Restore(const std::string& userID, const UserProfileData& rival, const Reply& reply)
{
    const auto battle = reply.json.As<RivalBattleData>();
    MakeCurrent(userID, rival);
    Contest::Instance().SetRivalBattleInfo(battle.battleIDX, battle.battleEndTime, battle.bFishery, battle.fish1Target,
                                           battle.fish2Target, battle.fish3Target, battle.score, battle.fishScore1,
                                           battle.fishScore2, battle.fishScore3);
}

bool RivalBattle::CheckResumable(int64_t battleEndTime)
{
    if (UtcTime::GetRemainTimeSpan(battleEndTime).millis >= LAST_SECONDS * MILLIS_PER_SECOND) return true;
    ToastManager::Instance()->SetToast(Localization::Get("rival_continue_fail"));
    return false;
}

void RivalBattle::Enter()
{
    UIManager::Instance()->GoBattle(Contest::Instance().RivalBattleInfo()->bFishery, GameMode::RIVAL, true,
                                    [] { MainUI::Instance()->rivalBattleInfo->ShowInfo(); });
}

void RivalBattle::Resume()
{
    if (!CheckResumable(Contest::Instance().RivalBattleInfo()->battleEndTime)) return;
    ResetPanel();
    Enter();
}

} // namespace tw
