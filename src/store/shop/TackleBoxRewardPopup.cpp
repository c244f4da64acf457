/*
 * Plays the opening of a box and then reveals its rewards, paced by events of the animation. Init
 * stores the rewards and sets up the slots before StartReward reads them, and ShowReward fills one
 * cell for each reward shown. OnEndReward finally sets backEnabled, without which Back does
 * nothing.
 */
#include "store/shop/TackleBoxRewardPopup.h"

#include "engine/markup/Binder.h"
#include "gear/packs/GachaRewardListItem.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(TackleBoxRewardPopup, StackedPopup)
{
    TW_FIELDS(bodyLIst, rewardItem, rewardLists, slotList, effectClip, landingBoxClip, flyingLightClip);
    TW_HANDLERS(OnPlayLandingBox, OnPlayFlyingLight, StartReward, OnEndReward);
}

void TackleBoxRewardPopup::Create(const RewardPkgData& pkg, Action backEvent)
{
    Build<TackleBoxRewardPopup>("TackleBoxRewardPopup").Init(pkg, std::move(backEvent));
}

void TackleBoxRewardPopup::Init(const RewardPkgData& pkg, Action backEvent)
{
    Open();
    // Connected before the check for an empty package, so that closing at once still runs it.
    if (backEvent) onBack.Connect(std::move(backEvent));
    _rewardDatas = pkg.rewardList;
    if (_rewardDatas.empty()) return CloseAtOnce();
    // With three rewards, slots 0 to 2 are switched on and the others off.
    for (size_t i = 0; i < slotList.size(); ++i) slotList[i]->SetActive(i < _rewardDatas.size());
}

void TackleBoxRewardPopup::OnEnable()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

void TackleBoxRewardPopup::OnPlayLandingBox()
{
    SoundManager::Instance()->PlayEffect(landingBoxClip);
}

void TackleBoxRewardPopup::OnPlayFlyingLight()
{
    SoundManager::Instance()->PlayEffect(flyingLightClip);
}

void TackleBoxRewardPopup::StartReward()
{
    const bool single = _rewardDatas.size() == 1;
    bodyLIst.at(single ? SINGLE : SEVERAL)->SetActive(true);
    if (single) return ShowReward(*rewardItem, 0);

    // Capped by both lists, so that the index passed to ShowReward is valid in each.
    const int count = int(std::min(_rewardDatas.size(), rewardLists.size()));
    StartRoutine(GachaRewardListItem::RevealInTurn(count, [this](int i) { ShowReward(*rewardLists[i], i); }));
}

void TackleBoxRewardPopup::ShowReward(GachaRewardListItem& cell, int index)
{
    cell.Set(index, _rewardDatas[index], [this](GachaRewardListItem& tapped) { tapped.ToggleTagAmong(rewardLists); });
}

void TackleBoxRewardPopup::Back()
{
    // The exchange uses up the permission, so a second Back while the popup closes is ignored.
    if (std::exchange(backEnabled, false)) StackedPopup::Back();
}

} // namespace tw
