/*
 * Serves both as the final score and as the question whether to leave. With OK the battle ends as
 * the popup opens, with YES_NO only after the server has accepted RIVAL_LEAVE. Both ways go
 * through EndBattle, which stops the lobby's panel and hangs the return to the rival screen on
 * onBack.
 */
#include "rival/match/RivalBattleOverPopup.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "rival/match/RivalBattleFishInfo.h"
#include "rival/match/RivalBattleInfo.h"
#include "ui/UIManager.h"
#include "ui/sound/SoundManager.h"

namespace tw {

namespace {

void ExitRivalBattle()
{
    UIManager::Instance()->GoBattle(StageManager::Instance().CurrentFisheryID(), GameMode::PVE, true, [] {
        MainUI::Instance()->SetGameMode(GameMode::PVE);
        UIManager::Instance()->OpenStackedUI(MenuID::RIVAL, "MATCH");
    });
}

} // namespace

TW_BEHAVIOUR(RivalBattleOverPopup, AnimatedPopup)
{
    TW_FIELDS(scores, overParts, askingParts, overClip);
    TW_HANDLERS(OnClickExitRivalBattle);
}

void RivalBattleOverPopup::Create(const RivalBattleData& data, PopupType type)
{
    Build<RivalBattleOverPopup>("RivalBattleOverPopup").Init(data, type);
}

void RivalBattleOverPopup::Init(const RivalBattleData& data, PopupType type)
{
    Open();
    // Copied, because `data` is a reference and the request goes out long after this call.
    battleIDX = data.battleIDX;
    scores->Set(data);

    const bool over = type == PopupType::OK;
    for (const Ref<Node>& part : overParts) part->SetActive(over);
    for (const Ref<Node>& part : askingParts) part->SetActive(!over);
    if (!over) return;
    SoundManager::Instance()->PlayEffect(overClip);
    EndBattle();
}

void RivalBattleOverPopup::Close()
{
    if (!processingExit) AnimatedPopup::Close();
}

void RivalBattleOverPopup::EndBattle()
{
    MainUI::Instance()->rivalBattleInfo->SetBattleOver();
    onBack.Connect(ExitRivalBattle);
}

void RivalBattleOverPopup::OnClickExitRivalBattle()
{
    // The exchange sets the flag with the first click, so further clicks send nothing until the
    // reply.
    if (!ButtonActivity() || std::exchange(processingExit, true)) return;
    NetworkManager::Instance()->SendWithDictionary(
        Packet::RIVAL_LEAVE, {{"battleIDX", battleIDX}},
        WhileAlive([this](const Reply& reply) { OnExitRivalBattle(reply); }));
}

void RivalBattleOverPopup::OnExitRivalBattle(const Reply& reply)
{
    if (reply.Ok()) EndBattle();
    // Cleared before Close, which would otherwise refuse. After a failed reply nothing was added
    // to onBack, and the popup just closes.
    processingExit = false;
    Close();
}

} // namespace tw
