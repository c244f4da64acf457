/*
 * Prices an upgrade of one bait, sends the request and plays the change once the reply is in.
 * InitBait fetches the bait, and UpdateUpgradeInfo works out the figures, the cost and
 * _upgradeResult, which decides what a press of the button does. StartUpgrade sends, ShowUpgrade
 * waits for both the reply and the charge, and the animation then calls OnUpdateAni, which writes
 * the new level to the inventory, and OnCompleteAni, which ends the upgrade. ProcessingUpgrade
 * holds from the press to that end or to a refusal, and keeps out a second upgrade.
 */
#include "gear/bait/BaitUpgradePopup.h"

#include "core/rules/GearRules.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "gear/bait/BaitListItem.h"
#include "gear/bait/BaitStatusInfo.h"
#include "gear/bait/BaitUI.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/AniController.h"
#include "ui/widgets/FishRecord.h"

namespace tw {

namespace {

using enum BaitUpgradePopup::UpgradeResult;

constexpr int RET_PIECES_SHORT = 2;
constexpr int RET_GOLD_SHORT = 3;
constexpr int RET_TOP_LEVEL = 4;

/// The change never shows sooner, however quickly the server answers.
constexpr float CHARGE_SECONDS = 1.5f;
constexpr Color NEXT_STAR_COLOR = Color::FromHex(0x00E7FF);

bool Has(BaitUpgradePopup::UpgradeResult result, BaitUpgradePopup::UpgradeResult failure)
{
    return result == failure || result == FAIL_ALL;
}

// Runs as soon as the reply arrives, so the player's gold is up to date before the effect shows;
// with the popup still there, the bait's level waits for OnUpdateAni.
void TakeTotals(const Json& reply)
{
    UserData& user = UserData::Instance();
    const auto totals = reply.As<UserData::GameInfo>();
    user.SetGameInfo(totals, UserData::GameInfoID::ENERGY | UserData::GameInfoID::LEVEL);
    user.SetGold(totals.userGold);
    user.SetLevelupReward(reply.Get<int32_t>("levelupReward"));
}

} // namespace

TW_BEHAVIOUR(BaitUpgradePopup, AnimatedPopup)
{
    TW_FIELDS(baitItem, fishStarOn, fishStarOff, weightText, biteText, nextWeightText, nextBiteText, nextGO, maxGO);
    TW_FIELDS(blockGO, upgradeEffect, effectParticles, upgradeClip, clipLead, costGO, goldText, xpText);
    TW_FIELDS(multiGO, multiCountText, multiGoldText, multiXpText);
    TW_HANDLERS(OnClickUpgrade, OnClickMultiUpgrade);
}

void BaitUpgradePopup::Create(uint64_t index)
{
    // InitBait uses the bait unchecked, so an unknown index has to stop here, before anything is
    // built.
    if (!Inventory::Instance().GetBait(index)) return;
    auto& popup = Build<BaitUpgradePopup>("BaitUpgradePopup");
    popup.Open();
    popup.InitBait(index);
}

void BaitUpgradePopup::OnEnable()
{
    AnimatedPopup::OnEnable();
    // AskBuyGold sets the flag, and by then a bait is held, so _invenBait is not null. The prices
    // are worked out again with the gold of now.
    if (std::exchange(GoldUpdated, false)) InitBait(_invenBait->IDX());
    // A screen opened over the popup stops its routines, and the upgrade under way would never end.
    if (ProcessingUpgrade && !upgrading.Running()) upgrading = StartRoutine(ShowUpgrade());
}

void BaitUpgradePopup::InitBait(uint64_t index)
{
    _invenBait = Inventory::Instance().GetBait(index);
    baitItem->Set(*_invenBait);
    UpdateUpgradeInfo();
}

BaitUpgradePopup::Upgrade BaitUpgradePopup::CalulateUpgrade(int targetLevel) const
{
    const ServerBaitData& bait = *_invenBait->GameData();
    std::vector<Rules::BaitStep> steps;
    for (int level = _invenBait->Level(); level < targetLevel; ++level) {
        // Each row prices the step up from its own level: going from level 3 to 5 reads the rows
        // of 3 and 4.
        const ServerBaitLevelData* row = GameManager::ServerGD().GetBaitLevelData(bait.FishID, level);
        if (!row) break;
        const int32_t gold = Rules::BaitUpgradeGold(bait.BaitBaseGold, bait.BaitUpGold, row->BaitUpAmount);
        steps.push_back({row->BaitUpAmount, gold, row->BaitXpAdd});
    }

    const Rules::BaitUpgradePlan plan =
        Rules::PlanBaitUpgrade(steps, _invenBait->Amount(), UserData::Instance().Gold());
    // The bits rely on the enum's order: 1 for gold and 2 for pieces combine to 3, FAIL_ALL. They
    // count only when not even one level can be paid for; a plan that stops short of the target is
    // still a SUCCESS, with fewer levels.
    const int failures = (plan.goldShort ? int(FAIL_GOLD) : 0) | (plan.piecesShort ? int(FAIL_AMOUNT) : 0);
    return {plan.levels > 0 ? SUCCESS : UpgradeResult(failures), plan.levels, plan.total.gold, plan.total.xp};
}

void BaitUpgradePopup::UpdateUpgradeInfo()
{
    fishStarOn->Set(ShowFigures(_invenBait->Level(), weightText, biteText));

    const bool upgradable = _invenBait->Upgradable();
    for (const Ref<Node>& block : nextGO) block->SetActive(upgradable);
    costGO->SetActive(upgradable);
    maxGO->SetActive(!upgradable);
    multiGO->SetActive(false);
    _upgradeResult = NONE;
    if (upgradable) {
        const int stars = ShowFigures(_invenBait->UpgradeLevel(), nextWeightText, nextBiteText);
        fishStarOff->SetColor(stars, NEXT_STAR_COLOR, Color::BLACK);
        ShowCost();
    } else {
        nextWeightText->SetKey("max");
        nextBiteText->SetKey("max");
    }
    // Has to follow ShowCost, which sets the result. Gold alone being short leaves the block off,
    // and a press then leads to AskBuyGold.
    blockGO->SetActive(!upgradable || Has(_upgradeResult, FAIL_AMOUNT));
}

int BaitUpgradePopup::ShowFigures(int level, const Ref<Text>& weight, const Ref<Text>& bite) const
{
    const BaitFigures figures = BaitFigures::At(*_invenBait, level);
    weight->SetText(UIManager::FishWeight(figures.meanWeight));
    bite->SetText(Format("{0}%", figures.biteRate));
    return figures.mostStars;
}

void BaitUpgradePopup::ShowCost()
{
    const Upgrade one = CalulateUpgrade(_invenBait->UpgradeLevel());
    _upgradeResult = one.result;
    spendingGold = one.gold;
    WritePart(xpText, one.xp);
    WritePart(goldText, one.gold);
    goldText->SetColor(Has(one.result, FAIL_GOLD) ? Color::RED : Color::WHITE);

    // The target is the top level, but `levels` counts what can be paid for: with gold to spare
    // and pieces for two levels it is 2, and the second button appears.
    const Upgrade all = CalulateUpgrade(GameManager::ServerGD().GetBaitMaxLevel(_invenBait->FishID()));
    if (all.levels <= 1) return;
    multiGO->SetActive(true);
    multiCountText->SetText(Localization::Get("multi_upgrade", all.levels));
    WritePart(multiGoldText, all.gold);
    WritePart(multiXpText, all.xp);
}

void BaitUpgradePopup::OnClickUpgrade()
{
    if (!Idle()) return;
    if (_upgradeResult == SUCCESS)
        upgrading = StartRoutine(StartUpgrade(false));
    else if (Has(_upgradeResult, FAIL_GOLD))
        AskBuyGold();
    else if (Has(_upgradeResult, FAIL_AMOUNT))
        ToastKey("notenoughparts");
}

void BaitUpgradePopup::OnClickMultiUpgrade()
{
    if (Idle() && _upgradeResult == SUCCESS) upgrading = StartRoutine(StartUpgrade(true));
}

void BaitUpgradePopup::OnClickGuideUpgrade(Action onEvent, Action onRefused)
{
    OnClickUpgrade();
    // StartUpgrade must have set the flag by now, which relies on StartRoutine running it at once
    // up to its first wait.
    const bool started = ProcessingUpgrade;
    StartRoutine([=, this]() -> Routine {
        co_await Until([this] { return !ProcessingUpgrade; });
        // UpgradeCompleted may still be true from an earlier upgrade, so a press that started
        // nothing must not count.
        if (const Action& action = started && UpgradeCompleted ? onEvent : onRefused) action();
    });
}

void BaitUpgradePopup::AskBuyGold()
{
    Store::ShowAskBuyCurrency(SortID::GOLD);
    GoldUpdated = true;
}

void BaitUpgradePopup::SetProcessingUpgrade(bool processing)
{
    // Cleared before Close is called, or Close would only put itself off again.
    ProcessingUpgrade = processing;
    effectParticles->SetActive(processing);
    if (!processing && std::exchange(closeWhenIdle, false)) Close();
}

Routine BaitUpgradePopup::StartUpgrade(bool bMulti)
{
    SetProcessingUpgrade(true);
    // Left true from the last upgrade, this would let ShowUpgrade go on without a reply.
    UpgradeCompleted = false;
    // Holds the bait itself, so that a paid level still reaches the inventory when the popup is
    // gone.
    const ReplyHandler onRecv = [popup = Ref<BaitUpgradePopup>(this), bait = _invenBait](const Reply& reply) {
        if (reply.Ok()) TakeTotals(reply.json);
        if (popup) return popup->OnCompleteUpgrade(reply);
        if (reply.Ok()) Inventory::Instance().UpgradeBait(*bait, reply.json.Get<uint8_t>("baitLv"));
    };
    bMulti ? _invenBait->SendMultiUpgrade(onRecv) : _invenBait->SendUpgrade(onRecv);
    chargedAt = Time::Now() + CHARGE_SECONDS;
    co_await ShowUpgrade();
}

Routine BaitUpgradePopup::ShowUpgrade()
{
    // Taken from the field, so a routine that OnEnable starts again keeps the first deadline.
    const double charged = chargedAt;
    // With a charge that ends at 11.5 and a clipLead of 0.4, the clip starts just after 11.1 and
    // the change just after 11.5. A reply that comes at 13 starts both together.
    co_await Until([=, this] { return UpgradeCompleted && Time::Now() > charged - clipLead; });
    SoundManager::Instance()->PlayEffect(upgradeClip);
    co_await Until([=] { return Time::Now() > charged; });
    upgradeEffect->SetBool("IsChange", true, [this] { OnUpdateAni(); }, [this] { OnCompleteAni(); });
}

void BaitUpgradePopup::OnCompleteUpgrade(const Reply& reply)
{
    if (reply.Ok()) {
        _upgradeLevel = reply.json.Get<uint8_t>("baitLv");
        UpgradeCompleted = true;
        return;
    }
    // After a refusal nothing sets UpgradeCompleted, so the waiting routine has to be stopped.
    upgrading.Stop();
    SetProcessingUpgrade(false);
    if (reply.ret == RET_PIECES_SHORT) ToastKey("notenoughparts");
    if (reply.ret == RET_GOLD_SHORT) AskBuyGold();
    if (reply.ret == RET_TOP_LEVEL) ToastKey("nomoreupgrade");
}

void BaitUpgradePopup::OnUpdateAni()
{
    const bool reached = Inventory::Instance().UpgradeBait(*_invenBait, _upgradeLevel);
    RefreshItems();
    if (reached) ToastKey("upgradecomplete");
}

void BaitUpgradePopup::RefreshItems()
{
    InitBait(_invenBait->IDX());
    if (BaitUI* screen = BaitUI::Instance()) screen->RefreshItems();
}

void BaitUpgradePopup::Close()
{
    // The upgrade is paid for and under way; the popup goes as soon as its effect has ended.
    if (ProcessingUpgrade) {
        closeWhenIdle = true;
        return;
    }
    // Keeps Idle false from here on, so no upgrade starts while the popup closes.
    closeAsked = true;
    AnimatedPopup::Close();
}

void BaitUpgradePopup::OnBackKey()
{
    if (!ProcessingUpgrade) Close();
}

void BaitUpgradePopup::Back()
{
    if (!ProcessingUpgrade) AnimatedPopup::Back();
}

} // namespace tw
