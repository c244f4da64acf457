#pragma once

#include "net/Reply.h"
#include "rival/match/RivalData.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class RankerInfo;
class Text;

/// The player face to face with an opponent, before the battle.
class RivalStartPopup : public AnimatedPopup {
public:
    static void Declare(Binder<RivalStartPopup>& bind);

    void Init(const RivalMatchData& target, int32_t myBP);

    /// Refused while the request is out.
    void Close() override;

private:
    void OnClickBattleStart();
    void OnBattleStart(const Reply& reply);

    Ref<RankerInfo> me;
    Ref<RankerInfo> rival;
    Ref<Text> myPointText;
    Ref<Text> rivalPointText;

    RivalMatchData _target;
    bool processingStart = false;
};

} // namespace tw
