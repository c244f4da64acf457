/*
 * Sells a restart of the current battle. A click checks the jewels and sends the request; the
 * reply decides what is hung on onBack before the popup closes, either the entry into the battle
 * or the final score if the battle has already ended.
 */
#include "rival/match/RivalBattleRetryPopup.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/contest/Contest.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "rival/match/RivalBattle.h"
#include "rival/match/RivalBattleOverPopup.h"

namespace tw {

namespace {

constexpr int RET_SEND_AGAIN = 2;
constexpr int RET_BATTLE_OVER = 4;
constexpr int RET_BATTLE_SETTLED = 5;

} // namespace

TW_BEHAVIOUR(RivalBattleRetryPopup, AnimatedPopup)
{
    TW_FIELDS(costText);
    TW_HANDLERS(OnClickBattleRetry);
}

void RivalBattleRetryPopup::Create()
{
    Build<RivalBattleRetryPopup>("RivalBattleRetryPopup").Open();
}

void RivalBattleRetryPopup::OnTop()
{
    AnimatedPopup::OnTop();
    // Done here and not in Create, so that the price's colour is brought up to date whenever OnTop
    // runs.
    CheckCost(false);
}

void RivalBattleRetryPopup::Close()
{
    if (!processingRetry) AnimatedPopup::Close();
}

bool RivalBattleRetryPopup::CheckCost(bool askBuy)
{
    const uint16_t cost = GameManager::Constants().RivalRetryCost;
    // The exact price is enough: at a cost of 30, 30 jewels pass and 29 do not.
    const bool affordable = UserData::Instance().Jewel() >= cost;
    costText->SetText(std::to_string(cost));
    costText->SetColor(affordable ? Color::WHITE : Color::RED);
    if (!affordable && askBuy) Store::ShowAskBuyCurrency(SortID::JEWEL);
    return affordable;
}

void RivalBattleRetryPopup::OnClickBattleRetry()
{
    if (ButtonActivity() && !processingRetry) SendRetry(true);
}

void RivalBattleRetryPopup::SendRetry(bool mayResend)
{
    // Comes before the flag is set, so a player short of jewels can still close the popup.
    if (!CheckCost(true)) return;
    processingRetry = true;
    const RivalBattleData& battle = *Contest::Instance().RivalBattleInfo();
    RivalBattle::Request(battle.userID, battle, true,
                         WhileAlive([this, mayResend](const Reply& reply) { OnBattleRetry(reply, mayResend); }));
}

void RivalBattleRetryPopup::OnBattleRetry(const Reply& reply, bool mayResend)
{
    processingRetry = false;
    // A click passes true and this call false, which limits a click to two requests.
    if (reply.ret == RET_SEND_AGAIN && mayResend) return SendRetry(false);

    if (reply.Ok()) onBack.Connect(RivalBattle::Enter);
    if (reply.ret == RET_BATTLE_OVER || reply.ret == RET_BATTLE_SETTLED)
        onBack.Connect([] { RivalBattleOverPopup::Create(*Contest::Instance().RivalBattleInfo(), PopupType::OK); });
    Close();
}

} // namespace tw
