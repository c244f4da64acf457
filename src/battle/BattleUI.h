#pragma once

#include "battle/Battle.h"
#include "battle/LobbySync.h"
#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"
#include "net/Reply.h"

namespace tw {

class BattleGauges;
class FeverArea;
class FeverGauge;
class FishStateIndicator;
class FleeIndicator;
class Hook;
class JumpIndicator;
class MainUI;
class ReelController;
class ResultPvE;
class TensionGauge;

/// The root of the fishing scene's UI. It holds the battle's widgets and the lobby, and leads from the one to the
/// other: the syncs before the lobby opens, the cast, the fight's start, pause and end, and the way back.
class BattleUI : public SingletonBehaviour<BattleUI> {
public:
    static void Declare(Binder<BattleUI>& bind);

    using SyncFlag = tw::SyncFlag;

    /// The caller has tested the energy and set the state to CASTING.
    void OnCast();
    void OnWaitHook(float delayTime);
    void OnStartBattle();
    void OnEndBattle(Battle::BattleResult result);
    void OnFishDie();

    /// Opens the catch result once the server has answered the report, after an advert if one is due.
    void OnWaitResult();

    /// The catch result has closed.
    void SetResultOK();

    /// Returns to the lobby, by way of a new login when the server's day has changed.
    void EnterLobby();

    void OnClickPauseBtn() { OnPauseBattle(); }
    void OnPauseBattle();
    void OnResumeBattle();
    bool BattlePause() const { return bBattlePause; }
    void SetBattlePause(bool paused);

    /// The game time that the fight has lasted; 0 before it starts.
    float PlayBattleTime() const;

    Ref<BattleGauges> battleGagues;
    Ref<TensionGauge> tensionGauge;
    Ref<FeverGauge> feverGauge;
    Ref<FeverArea> spotGenerator;
    Ref<ReelController> reelController;
    Ref<FishStateIndicator> fishStateIndicator;
    Ref<JumpIndicator> jumpIndicator;
    Ref<FleeIndicator> fleeIndicator;
    Ref<MainUI> mainUI;
    Ref<Hook> hook;
    Ref<ResultPvE> pveResult;
    Ref<Node> battleGaugeGO;
    Ref<Node> pauseBtnGO;

    AudioClip throwClip;
    AudioClip smallFishJump;
    AudioClip smallFishJumpEnd;
    AudioClip spotDmgClip;

    /// The length of the last fight in seconds, cut to hundredths.
    float battleTime = 0;

    /// While the tutorial sets it, damage, the fever spot and the ways to lose stand still.
    bool BattleHold = false;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void ShowPauseButton(bool shown);

    void CheckServerData(SyncFlag sf);
    void SyncServerData();
    void Sync(SyncFlag flag);
    Routine SyncStarterPack();
    Routine WaitServerData();
    void OnLogin(const Reply& reply);
    void OnEnterLobby();
    void OfferStarterPack();

    void HideBattleHud();
    Routine WaitResult();
    void OnEndShowAd(bool success);

    SyncFlag syncFlag = SyncFlag::NONE;
    double battleStartTime = 0;
    bool bBattlePause = false;
};

} // namespace tw
