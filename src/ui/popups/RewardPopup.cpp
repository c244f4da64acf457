/*
 * Fills a popup's slots from a reward package and refuses Back until backEnabled is set. The
 * Create overloads all end in Init, which opens the popup before Set fills it. An XP reward sets
 * the flag at once; otherwise OnEndReward does or, with a card pack, the callback given to
 * syncCardpacks.
 */
#include "ui/popups/RewardPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "ui/UIHooks.h"
#include "ui/lists/RewardListItem.h"
#include "ui/sound/SoundManager.h"

namespace tw {

TW_BEHAVIOUR(RewardPopup, StackedPopup)
{
    TW_FIELDS(rewardLists, celebrateGO, rankingGO, rankingText, effectClip);
    TW_HANDLERS(OnEndReward);
}

void RewardPopup::Create(const RewardPkgData& pkg, Action backEvent)
{
    Build<RewardPopup>("RewardPopup").Init(pkg, std::nullopt, std::move(backEvent));
}

void RewardPopup::Create(const RewardPkgData& pkg, std::function<void(const std::vector<RewardItemData>&)> backEvent)
{
    // The list is copied because it is read only when the popup closes, and `pkg` may be gone by
    // then.
    Create(pkg, [rewards = pkg.rewardList, backEvent = std::move(backEvent)] {
        if (backEvent) backEvent(rewards);
    });
}

void RewardPopup::Create(const RewardPkgData& pkg, int ranking, Action backEvent)
{
    Build<RewardPopup>("RewardPopup").Init(pkg, ranking, std::move(backEvent));
}

void RewardPopup::Init(const RewardPkgData& pkg, std::optional<int> ranking, Action backEvent)
{
    Open();
    onBack.Connect(std::move(backEvent));
    // Presence is tested, not value: a ranking of 0 still shows as "0".
    celebrateGO->SetActive(!ranking);
    rankingGO->SetActive(ranking.has_value());
    if (ranking) rankingText->SetText(std::to_string(*ranking));
    Set(pkg);
}

void RewardPopup::Set(const RewardPkgData& pkg)
{
    for (size_t i = 0; i < rewardLists.size(); ++i) {
        // With five slots and three rewards, slots 0 to 2 show and 3 and 4 are hidden.
        rewardLists[i]->SetActive(i < pkg.rewardList.size());
        if (i >= pkg.rewardList.size()) continue;
        const RewardItemData& item = pkg.rewardList[i];
        backEnabled |= item.sortID == SortID::XP;
        bOpenCardpack |= IsCardPack(item.sortID) && CardKind(item.sortID) != SortID::NONE;
        rewardLists[i]->Init(item, true);
    }
    if (bOpenCardpack) UIHooks::Current().syncCardpacks(WhileAlive([this] { backEnabled = true; }));
}

void RewardPopup::OnEnable()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

void RewardPopup::OnEndReward()
{
    if (!bOpenCardpack) backEnabled = true;
}

void RewardPopup::Back()
{
    // Taking the flag down makes a second Back do nothing. CloseAtOnce bypasses this check.
    if (std::exchange(backEnabled, false)) StackedPopup::Back();
}

} // namespace tw
