#pragma once

#include "engine/scene/Component.h"

namespace tw {

class RankerInfo;
class RivalBattleFishInfo;
class TimerUI;

/// What the lobby shows during a rival battle: the two anglers, the time left and the target fish. It is hidden with
/// the lobby during a cast, so the end of the time never interrupts a fight.
class RivalBattleInfo : public Behaviour {
public:
    static void Declare(Binder<RivalBattleInfo>& bind);

    /// Shows the current battle.
    void SetEnable();
    void SetDisable();

    /// Forgets the battle that it shows, so that the next SetEnable takes up a new one.
    void Reset();

    void SetFishInfo();
    void RefreshFishInfo();

    /// The target fish and the buttons.
    void ShowInfo() { SetInfoShown(true); }
    void HideInfo() { SetInfoShown(false); }

    void SetBattleOver();
    void OnClickExitRivalBattle();

private:
    void LateUpdate() override;
    void SetBattleInfo();
    void SetInfoShown(bool shown);
    void OnClickRivalRetry();

    Ref<TimerUI> timerUI;
    Ref<RivalBattleFishInfo> rivalBattleFishInfo;
    Ref<Node> controlGO;
    Ref<RankerInfo> me;
    Ref<RankerInfo> rival;

    bool initialized = false;
    /// The time has run out, and the player has yet to be told.
    bool bTimeOver = false;
    bool bBattleOver = false;
};

} // namespace tw
