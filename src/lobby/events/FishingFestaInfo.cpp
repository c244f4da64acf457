/*
 * Draws the player's festa progress in one of two layouts and claims the reward of a finished
 * step. SetEnable stores the layout and leads to UpdateStatus, which reads the event afresh, keeps
 * its status and then hides the panel or draws it. The drawing methods index their lists by
 * _viewType and read _festaStatus, so both must be set before they run. A paid claim comes back to
 * UpdateStatus once its rewards have been shown, and an expired timer comes back through a sync
 * with the server.
 */
#include "lobby/events/FishingFestaInfo.h"

#include "core/tables/RewardRows.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/Localization.h"
#include "gear/packs/CardpackInfo.h"
#include "lobby/events/ClaimedRewards.h"
#include "lobby/events/FestaOpenPopup.h"
#include "player/event/GameEventManager.h"
#include "ui/widgets/TextTimer.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

constexpr float GAUGE_LENGTH = 190;
constexpr float THUMB_HEIGHT = 21.3f;

std::shared_ptr<EncFishingFestaEvent> MyFesta()
{
    return GameEventManager::Instance().MyFishingFestaEvent();
}

} // namespace

TW_BEHAVIOUR(FishingFestaInfo, Behaviour)
{
    TW_FIELDS(bodyToggle, countGauge, countText, stepText, thumbTras, doneStatusGO);
    TW_FIELDS(endTimer, runningGO, waitingGO, rewardableGO, alarmGO, cardpackInfo);
    TW_HANDLERS(OnClickReward, OnClickInfo);
}

void FishingFestaInfo::SetEnable(ViewType view_type)
{
    _viewType = view_type;
    // The enabled flag remembers this: no method here turns it on again, so a later SetEnable
    // hides the panel too.
    if (!MyFesta()) SetEnabled(false);
    SetActive(Enabled());
    UpdateStatus();
}

void FishingFestaInfo::UpdateStatus()
{
    if (!ActiveSelf()) return;
    const auto festa = MyFesta();
    // A missing event counts as OVER, so `festa` is never null after the next check.
    _festaStatus = festa ? festa->EventStatus() : GameEventStatus::OVER;
    if (_festaStatus == GameEventStatus::OVER) return SetDisable();

    bodyToggle->SetToggleObject(int(_viewType));
    if (_viewType == ViewType::BATTLE)
        ShowProgress(*festa, Format("{0} / {1}", festa->Count(), festa->TargetCount()));
    else
        ShowRivalView(*festa);
}

void FishingFestaInfo::ShowProgress(const EncFishingFestaEvent& festa, std::string_view count)
{
    const auto view = size_t(_viewType);
    doneStatusGO.at(view)->SetActive(_festaStatus == GameEventStatus::DONE);
    countText.at(view)->SetText(count);
    stepText.at(view)->SetText(Format("{0} {1}", Localization::Get("festa_step"), festa.Step()));

    Image& gauge = *countGauge.at(view);
    // The lower bound of 1 keeps a target of 0 from dividing. A count of 30 out of 120 fills 0.25
    // of the gauge, which puts the thumb at 47.5.
    gauge.SetFillAmount(float(festa.Count()) / float(std::max(festa.TargetCount(), 1)));
    thumbTras.at(view)->SetAnchoredPosition({gauge.FillAmount() * GAUGE_LENGTH, THUMB_HEIGHT});
}

void FishingFestaInfo::ShowRivalView(const EncFishingFestaEvent& festa)
{
    const bool done = _festaStatus == GameEventStatus::DONE;
    // A finished step still counts as running, so its progress stays in view beside the reward
    // marks.
    const bool running = done || _festaStatus == GameEventStatus::ING;
    runningGO->SetActive(running);
    waitingGO->SetActive(!running);
    rewardableGO->SetActive(done);
    alarmGO->SetActive(done);
    if (running) {
        // This view counts down: 7 of 10 leaves 3, and a count past the target leaves 0.
        ShowProgress(festa, Localization::Get("festa_target", std::max(festa.TargetCount() - festa.Count(), 0)));
        const RewardItemData reward = festa.GameData()->Reward();
        cardpackInfo->Set(reward.sortID, reward.itemID, 0, reward.amount);
    }
    endTimer->StartTimer(festa.EndTime(), [this] { OnExpiredTime(); }, Timer_Display_Type::MULTI_DAY);
}

void FishingFestaInfo::OnClickReward()
{
    const auto festa = MyFesta();
    if (!festa || _festaStatus != GameEventStatus::DONE || !festa->GameData()) return;

    // The reward is copied before the claim goes out. Only the redraw depends on the panel being
    // alive, so the rewards are received even without it.
    const auto onReply = [reward = festa->GameData()->Reward(),
                          redraw = Action(WhileAlive([this] { UpdateStatus(); }))](const Reply& reply) {
        if (reply.Ok()) ReceiveRewards(reply, RewardPkgData(reward), redraw);
    };
    GameEventManager::Instance().SendMyEventReward(GameEventID::FISHING_FESTA, festa->Step(), onReply);
}

void FishingFestaInfo::OnClickInfo()
{
    FestaOpenPopup::Create();
}

void FishingFestaInfo::OnExpiredTime()
{
    // Hidden before the sync starts, so the panel stays away if the sync fails or brings no later
    // end.
    SetDisable();
    const auto onEndSync = [this](const Reply& reply) {
        // A period that has ended too would only ask again, without end.
        if (reply.Ok() && MyFesta() && MyFesta()->EndTime() > UtcTime::NowMillis()) SetEnable(_viewType);
    };
    GameEventManager::Instance().SyncMyGameEvent(GameEventID::FISHING_FESTA, WhileAlive(onEndSync));
}

} // namespace tw
