/*
 * Reveals the rewards of a random box and holds the player there until the reveal is over. Create
 * builds the popup and Init stores the package and prepares the slots; Start then fills either the
 * single large cell or the list, one cell after another. Back stays refused until the OnEndReward
 * handler sets backEnabled.
 */
#include "gear/packs/GachaRewardPopup.h"

#include "engine/markup/Binder.h"
#include "gear/packs/GachaRewardListItem.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

Color GetCapsuleColor(SortID box)
{
    constexpr Color GRAND_CAPSULE_COLOR = Color::FromHex(0x5BA9FB);
    return box == SortID::GACHA_BOX_GRAND || box == SortID::PASS_BOX_BONUS ? GRAND_CAPSULE_COLOR : Color::RED;
}

} // namespace

TW_BEHAVIOUR(GachaRewardPopup, StackedPopup)
{
    TW_FIELDS(viewToggle, rewardItem, rewardLists, slotList, effectClip);
    TW_HANDLERS(OnEndReward);
}

void GachaRewardPopup::Create(const RewardPkgData& pkg, Action backEvent)
{
    Build<GachaRewardPopup>("GachaRewardPopup").Init(pkg, std::move(backEvent));
}

void GachaRewardPopup::Create(const RewardPkgData& pkg,
                              std::function<void(const std::vector<RewardItemData>&)> backEvent)
{
    // The closure keeps its own copy of the rewards, since it runs when the popup closes and the
    // caller's package may be gone by then.
    Create(pkg, [rewards = pkg.rewardList, backEvent = std::move(backEvent)] {
        if (backEvent) backEvent(rewards);
    });
}

void GachaRewardPopup::Init(const RewardPkgData& pkg, Action backEvent)
{
    Open();
    // Connected before the empty check, so that an empty package still reaches the caller's
    // callback.
    onBack.Connect(std::move(backEvent));
    _sortID = pkg.sortID;
    _rewardDatas = pkg.rewardList;
    if (_rewardDatas.empty()) return CloseAtOnce();

    rewardItem->SetActive(false);
    for (size_t i = 0; i < rewardLists.size(); ++i) {
        rewardLists[i]->SetActive(false);
        // With 3 rewards and 10 cells, slots 0 to 2 stay as placeholders and 3 to 9 are hidden.
        // There must be a slot for each cell, or at() throws.
        slotList.at(i)->SetActive(i < _rewardDatas.size());
    }
    viewToggle->SetToggleObject(_rewardDatas.size() == 1 ? SINGLE : LIST);
}

void GachaRewardPopup::OnEnable()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

void GachaRewardPopup::Start()
{
    if (_rewardDatas.size() == 1) return ShowReward(*rewardItem, 0);
    // Rewards beyond the number of cells are not shown, which keeps both indexes in ShowReward's
    // call within range.
    const int count = int(std::min(_rewardDatas.size(), rewardLists.size()));
    StartRoutine(GachaRewardListItem::RevealInTurn(count, [this](int i) { ShowReward(*rewardLists[i], i); }));
}

void GachaRewardPopup::ShowReward(GachaRewardListItem& cell, int index)
{
    cell.Set(index, GetCapsuleColor(_sortID), _rewardDatas[index],
             [this](GachaRewardListItem& selected) { OnSelectedItem(selected); });
}

void GachaRewardPopup::OnSelectedItem(GachaRewardListItem& cell)
{
    cell.ToggleTagAmong(rewardLists);
}

void GachaRewardPopup::Back()
{
    // Taking the flag and clearing it in one step lets only the first call through, so a repeated
    // press does not close twice.
    if (std::exchange(backEnabled, false)) StackedPopup::Back();
}

} // namespace tw
