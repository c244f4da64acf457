/*
 * Runs the reward track of the pass: its cells, and the rows that group them by level. A cell
 * derives its state from the SeasonPass model, and a tap on an enabled cell sends a claim. The
 * reply is written into the models first, then the rewards are shown, and the callback after that
 * marks the level and refreshes the cell. Cells keep no claim record of their own, so they must be
 * refreshed whenever the model changes.
 */
#include "store/pass/PassRewardListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/UtcTime.h"
#include "gear/packs/CardpackInfo.h"
#include "gear/packs/GachaRewardPopup.h"
#include "player/pass/SeasonPass.h"
#include "player/user/UserData.h"
#include "store/Grants.h"
#include "store/offers/BannerPopups.h"
#include "store/pass/SeasonPassUI.h"
#include "store/shop/TackleBoxRewardPopup.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/lists/RewardTitles.h"
#include "ui/popups/RewardPopup.h"

namespace tw {

namespace {

// The reply code for a level that was claimed before. The cell is then marked as after a claim,
// but no reward is shown.
constexpr int ALREADY_CLAIMED = 2;

struct PassRewardItemForSerialize : UserGameInfo {
    int32_t passLv = 0;
    int32_t pearlExp = 0;
    int32_t nextPearlExp = 0;
    std::vector<StoreItemData> rewardItem;
    std::vector<GachaItemData> rewardMultiBox;

    TW_JSON_DERIVED_FIELDS(UserGameInfo, passLv, pearlExp, nextPearlExp, rewardItem, rewardMultiBox)
};

// Applies the server's answer to the user and pass models, then gathers what was granted into one
// package for the popups. The models have to be current before the claim callback runs, because
// the cell derives its state from the pass level and pearls set here.
RewardPkgData TakeRewards(const RewardItemData& promised, const PassRewardItemForSerialize& claim)
{
    UserData::Instance().SetGameInfo(claim, UserData::GameInfoID::ALL);
    UserData::Instance().SetRcoin(claim.userRP);
    SeasonPass::Instance().SetPassLevel(claim.passLv, claim.pearlExp, claim.nextPearlExp);

    RewardPkgData pkg;
    for (const StoreItemData& granted : claim.rewardItem) {
        Grants::AddSlot(granted, promised, pkg);
        Grants::AddGear(granted, pkg);
    }
    Grants::AddBoxes(claim.rewardMultiBox, pkg);
    return pkg;
}

void ShowRewards(SortID kind, RewardPkgData pkg, Action onClaimed)
{
    // Worked out up front, so that the callback carries a plain flag and needs no copy of the
    // package.
    const bool holdsPack = std::ranges::any_of(pkg.rewardList, IsCardPack, &RewardItemData::sortID);
    const Action onShown = [holdsPack, onClaimed = std::move(onClaimed)] {
        // The claim is marked and the cell refreshed before a waiting card pack opens on top.
        onClaimed();
        if (holdsPack) Grants::OpenWaitingCardpack();
    };
    // The kind promised by the cell chooses the popup, not the contents that were granted: plain
    // rewards, the normal tackle box and the other random boxes each have their own.
    if (!IsRandomBox(kind)) return RewardPopup::Create(pkg, onShown);
    if (kind == SortID::TACKLE_BOX_NORMAL) return TackleBoxRewardPopup::Create(pkg, onShown);
    pkg.sortID = kind;
    GachaRewardPopup::Create(pkg, onShown);
}

} // namespace

TW_BEHAVIOUR(PassRewardListItem, RewardListItem)
{
    TW_FIELDS(mapIcon, reddotGO, lockedGO, cardpackInfo);
    TW_OPTIONAL(completedGO, pearlGage, pearlText);
    TW_HANDLERS(OnSelected);
}

void PassRewardListItem::SetWithFree(const ServerPassLVRewardData& row, Action onRewarded)
{
    SetUp(row, false, std::move(onRewarded));
}

void PassRewardListItem::SetWithPremium(const ServerPassLVRewardData& row, Action onRewarded, Action onPremium)
{
    _onEndBuyPremium = std::move(onPremium);
    SetUp(row, true, std::move(onRewarded));
}

void PassRewardListItem::SetUp(const ServerPassLVRewardData& row, bool premium, Action onRewarded)
{
    _bProcessingReward = false;
    premiumReward = premium;
    passLevel = row.passLV;
    _onEndReward = std::move(onRewarded);
    _rewardData = premium ? row.PremiumReward() : row.NormalReward();
    // Init may hide the cell and return early for a reward of no kind. The flag below is set even
    // so, and it is what lets OnSelected react to taps.
    Init(_rewardData, true);
    bInit = true;
}

void PassRewardListItem::Init(const RewardItemData& item, bool bigIcon)
{
    if (item.sortID == SortID::NONE) return SetActive(false);
    RewardListItem::Init(item, bigIcon);
    rewardTitle = TagTitleOf(item);

    // A fishery of 0 means that the reward belongs to none, so the map icon is hidden.
    const uint16_t fisheryID = FisheryOfGear(item);
    mapIcon->SetActive(fisheryID != 0);
    if (fisheryID != 0) mapIcon->SetSprite(UIManager::FisheryIconName(fisheryID));

    const bool isPack = IsCardPack(item.sortID);
    getIcon->SetActive(!isPack);
    cardpackInfo->SetActive(isPack);
    if (isPack) cardpackInfo->Set(item.sortID, item.itemID, 0, item.amount);
}

void PassRewardListItem::RefreshItem()
{
    _rewardState = DeriveState();
    reddotGO->SetActive(_rewardState == RewardState::ENABLE);
    ShowPart(completedGO, _rewardState == RewardState::COMPLETE);
    lockedGO->SetActive(_rewardState == RewardState::DISABLE);
    if (pearlGage && pearlText) ShowPearls();
}

PassRewardListItem::RewardState PassRewardListItem::DeriveState() const
{
    using enum RewardState;
    const SeasonPass& pass = SeasonPass::Instance();
    // The order of the checks matters. Without the premium pass a premium reward is locked at any
    // level, so this comes before the level is compared.
    if (premiumReward && !pass.Premium()) return DISABLE;
    // The bonus box can be claimed again and again, so it never becomes COMPLETE. With a cost of
    // 500, a top-level player with 499 pearls sees READY, and with 500 ENABLE.
    if (premiumReward && sortid == SortID::PASS_BOX_BONUS)
        return pass.IsTopLevel() && pass.NowPassXp() >= pass.BonusRewardCost() ? ENABLE : READY;
    if (pass.PassLevel() < passLevel) return READY;

    // A level without a claim record falls back to an empty one. The free and the premium reward
    // of a level are tracked apart.
    const PassReward claims = pass.GetPassReward(passLevel).value_or(PassReward{});
    return (premiumReward ? claims.getPReward : claims.getReward) != 0 ? COMPLETE : ENABLE;
}

void PassRewardListItem::ShowPearls()
{
    const SeasonPass& pass = SeasonPass::Instance();
    // Below the top level the pearls still count toward the next level, so the bonus gauge shows 0
    // until then.
    const int32_t pearls = pass.IsTopLevel() ? pass.NowPassXp() : 0;
    pearlText->SetText(pearls, pass.BonusRewardCost());
    pearlGage->SetFillAmount(float(pearls) / float(std::max(pass.BonusRewardCost(), 1)));
}

void PassRewardListItem::OnSelected()
{
    // Ignores taps on a cell that was not set up, and further taps while a claim is under way.
    if (!bInit || _bProcessingReward) return;
    OnClick();

    const SeasonPass& pass = SeasonPass::Instance();
    // READY and COMPLETE need nothing beyond the click. A locked cell offers the premium pass, but
    // only until its sale ends.
    if (_rewardState == RewardState::ENABLE)
        Claim();
    else if (_rewardState == RewardState::DISABLE && UtcTime::NowMillis() < pass.PremiumBuyLimitTime())
        BannerPremiumPopup::Create(pass.GetPremiumProduct(), _onEndBuyPremium);
}

// The reward arrives, and the claim is marked, even if the cell is gone by then.
void PassRewardListItem::Claim()
{
    const Ref<PassRewardListItem> cell(this);
    // The level and the kind are copied, since the cell may be gone when this runs.
    // SetPassRewarded precedes RefreshItem, which would otherwise still derive ENABLE for a level
    // reward.
    const Action onClaimed = [cell, premium = premiumReward, level = passLevel] {
        SeasonPass::Instance().SetPassRewarded(premium, level);
        if (!cell) return;
        cell->RefreshItem();
        cell->_onEndReward();
    };
    const auto onReward = [cell, onClaimed, promised = _rewardData](const Reply& reply) {
        if (cell) cell->_bProcessingReward = false;
        if (reply.ret == SeasonPassUI::OUT_OF_DATE) SeasonPassUI::Resync();
        if (reply.ret == ALREADY_CLAIMED) onClaimed();
        if (reply.Ok())
            ShowRewards(promised.sortID, TakeRewards(promised, reply.json.As<PassRewardItemForSerialize>()), onClaimed);
    };

    // Set before sending, so that the reply's reset of the flag is sure to come after it.
    _bProcessingReward = true;
    using enum SeasonPass::RewardType;
    SeasonPass::Instance().SendLevelReward(premiumReward ? PREMIUM : FREE, passLevel, onReward);
}

TW_BEHAVIOUR(PassLevelListItem, ListItem)
{
    TW_FIELDS(rewardItems, levelText, lastLevelGO, reachedGO, bonusLevelGO);
}

void PassLevelListItem::Set(const ServerPassLVRewardData& row, const std::function<void(ListItem&)>& onSelected,
                            const Action& onRewarded, const Action& onPremium)
{
    id = row.passLV;
    levelText->SetText(std::to_string(id));
    const size_t rowCount = GameManager::ServerGD().GetPassLevelRewardData(SeasonPass::Instance().FisheryID()).size();
    // Marks the level one below the number of rows: with 31 rows, that is level 30.
    lastLevelGO->SetActive(rowCount == id + 1u);

    const bool bonus = row.premiumSortID() == SortID::PASS_BOX_BONUS;
    bonusLevelGO->SetActive(bonus);
    rewardItems.at(FREE)->SetWithFree(row, onRewarded);
    // A row uses either the premium or the bonus cell. The unused one is hidden, and RefreshItem
    // passes over inactive cells.
    rewardItems.at(bonus ? PREMIUM : BONUS)->SetActive(false);
    rewardItems.at(bonus ? BONUS : PREMIUM)->SetWithPremium(row, onRewarded, onPremium);
    for (const auto& cell : rewardItems) cell->SetClickListener(onSelected);
}

void PassLevelListItem::RefreshItem()
{
    reachedGO->SetActive(SeasonPass::Instance().PassLevel() >= id);
    for (const auto& cell : rewardItems)
        if (cell->ActiveSelf()) cell->RefreshItem();
}

} // namespace tw
