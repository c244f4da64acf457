/*
 * Presents both anglers and sends the request to start. While it is out, processingStart blocks
 * further clicks and closing. An accepted reply hangs the entry into the battle on onBack; a
 * refused one just closes the popup.
 */
#include "rival/match/RivalStartPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/pass/SeasonPass.h"
#include "rival/match/RivalBattle.h"
#include "rival/ranking/RankerInfo.h"

namespace tw {

TW_BEHAVIOUR(RivalStartPopup, AnimatedPopup)
{
    TW_FIELDS(me, rival, myPointText, rivalPointText);
    TW_HANDLERS(OnClickBattleStart);
}

void RivalStartPopup::Init(const RivalMatchData& target, int32_t myBP)
{
    Open();
    // Copied, so that the later request does not depend on the caller's data.
    _target = target;
    me->SetMine();
    myPointText->SetText(std::to_string(myBP));
    rival->Set(target);
    rivalPointText->SetText(std::to_string(target.battlePoint));
}

void RivalStartPopup::Close()
{
    if (!processingStart) AnimatedPopup::Close();
}

void RivalStartPopup::OnClickBattleStart()
{
    if (!ButtonActivity() || std::exchange(processingStart, true)) return;
    RivalBattle::Request(_target.userID, _target, false,
                         WhileAlive([this](const Reply& reply) { OnBattleStart(reply); }));
}

void RivalStartPopup::OnBattleStart(const Reply& reply)
{
    if (reply.Ok())
        onBack.Connect([] {
            SeasonPass::Instance().CheckQuestUpdate(QuestTypeID::PASSDAILY_JOIN_RIVAL, 1);
            RivalBattle::Enter();
        });
    // Must precede Close, which does nothing while the flag is set.
    processingStart = false;
    Close();
}

} // namespace tw
