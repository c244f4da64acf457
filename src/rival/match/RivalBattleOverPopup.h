#pragma once

#include "net/Reply.h"
#include "ui/popups/PopupManager.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class RivalBattleFishInfo;
struct RivalBattleData;

/// The scores of a rival battle at its end, and the way back to the rival screen.
class RivalBattleOverPopup : public AnimatedPopup {
public:
    static void Declare(Binder<RivalBattleOverPopup>& bind);

    /// OK declares the battle over; YES_NO asks whether to leave it.
    static void Create(const RivalBattleData& data, PopupType type);

    /// Refused while the request is out.
    void Close() override;

private:
    void Init(const RivalBattleData& data, PopupType type);
    void EndBattle();
    void OnClickExitRivalBattle();
    void OnExitRivalBattle(const Reply& reply);

    Ref<RivalBattleFishInfo> scores;
    std::vector<Ref<Node>> overParts;
    std::vector<Ref<Node>> askingParts;
    AudioClip overClip;

    uint64_t battleIDX = 0;
    bool processingExit = false;
};

} // namespace tw
