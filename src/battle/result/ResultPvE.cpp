/*
 * Shows a landed fish and settles whether it is sold or kept. SetResult fills the panel, advances
 * quests and reports achievements; ProcessBattleFish then sends the player's choice to the server.
 * A good reply updates the gold and the tank through ApplySale, and OnSellResult closes the panel
 * or lets the player choose again. The catch is recorded in CloseResult, at the very end, so the
 * badges and best score shown until then compare it with earlier catches. The process flag allows
 * one request at a time.
 */
#include "battle/result/ResultPvE.h"

#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/fish/Fish.h"
#include "battle/fish/FishData.h"
#include "battle/result/Badges.h"
#include "battle/result/BattleFishInfo.h"
#include "battle/result/CatchAchievements.h"
#include "battle/result/FishingRank.h"
#include "battle/rod/FishLineRenderer.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "fishery/aquarium/AquariumExpandPopup.h"
#include "foundation/Localization.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quick/QuickMainQuestInfo.h"
#include "net/NetworkManager.h"
#include "player/fishery/Aquarium.h"
#include "player/inventory/Inventory.h"
#include "player/pass/SeasonPass.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "store/offers/BannerBaitInfo.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

// The refusals of the request to sell or keep.
constexpr int NOTHING_PENDING = 2;
constexpr int TANK_FULL = 3;

struct SaleReply {
    int64_t userGold = 0;
    uint64_t fishtankIDX = 0;

    TW_JSON_FIELDS(userGold, fishtankIDX)
};

// value() throws when no fish is set, so the fish data must last until CloseResult has read it.
const FishAttribute& LandedFish()
{
    return Battle::Instance()->fishData->attribute.value();
}

bool InRivalBattle()
{
    return GameManager::gameMode() == GameMode::RIVAL;
}

/// Without an answer it has no rank, no badges, no experience and no record holder.
FishingResultInfo Report()
{
    const Battle& battle = *Battle::Instance();
    if (!InRivalBattle()) return battle.FishingResult().value_or(FishingResultInfo{});
    FishingResultInfo report = battle.RivalResult().value_or(RivalResultInfo{});
    // In a rival battle this hides the experience and leaves out the champ and challenge badges.
    report.tFlag = report.getXP = 0;
    return report;
}

BadgeID FishBadges(const FishAttribute& fish)
{
    const auto record = Inventory::Instance().GetBaitByFishID(fish.FishID());
    // A record with no catches yet earns the NEW mark; a fish without a record does not.
    const BadgeID first = record && record->CatchCnt() == 0 ? BadgeID::NEW : BadgeID::NONE;
    // The fish type is the shift: type 2 gives 4, which is UNIQUE, and a first catch makes it 132.
    return BadgeID(int32_t(BadgeID::COMMON) << int(fish.FishType()) | int32_t(first));
}

TargetBadgeID TargetBadges(const FishAttribute& fish, int32_t tFlag)
{
    using enum TargetBadgeID;
    // Other bits of the flag are masked off; the quest bit comes from the fish itself.
    return TargetBadgeID((tFlag & (int32_t(CHAMP) | int32_t(CHALLENGE))) | int32_t(fish.isQuestFish() ? QUEST : NONE));
}

void AdvanceQuests(const FishAttribute& fish)
{
    using enum QuestTypeID;
    constexpr std::array DAILY_BY_RARITY{DAILY_CATCHFISH_COMMON, DAILY_CATCHFISH_RARE, DAILY_CATCHFISH_UNIQUE,
                                         DAILY_CATCHFISH_LEGEND};
    Quest& quest = Quest::Instance();
    // The main quest counts just quest fish, while the daily quest below counts a fish of any
    // kind. The panel is redrawn when the main quest's update returns true.
    if (fish.isQuestFish() && quest.UpdateQuestMain(quest.CurrentMainQuestID(), 1))
        MainUI::Instance()->quickMainQuestInfo->Refresh();
    quest.UpdateQuestDaily(DAILY_BY_RARITY.at(size_t(fish.FishType())));
    MainUI::Instance()->targetBaitInfo->CheckTargetBait(fish.FishID());
}

void ApplySale(ResultPvE::ProcessType ptype, const CaughtFish& fish, const SaleReply& reply)
{
    const bool kept = ptype == ResultPvE::ProcessType::AQUARIUM;
    // The reply carries the new balance, so it replaces the gold and is not added to it.
    UserData::Instance().SetGold(reply.userGold);
    Quest::Instance().UpdateQuestDaily(kept ? QuestTypeID::DAILY_SENDFISH : QuestTypeID::DAILY_SELLFISH);
    if (kept) Aquarium::Instance().AddFish(fish, reply.fishtankIDX);
}

std::shared_ptr<AquariumData> CurrentTank()
{
    return Aquarium::Instance().GetAquarium(StageManager::Instance().CurrentFisheryID());
}

void OfferRoom()
{
    // A missing tank gets the plain message too.
    if (const auto tank = CurrentTank(); tank && tank->Expandable())
        AquariumExpandPopup::Create(tank->FisheryID());
    else
        PopupManager::Instance()->ShowPopup("", Localization::Get("aquafulldesc"), PopupType::OK);
}

void RecordCatch(const FishAttribute& fish)
{
    Inventory& inventory = Inventory::Instance();
    const auto record = inventory.GetBaitByFishID(fish.FishID());
    // Compared before UpdateBaitRecord, which may raise the best star and so hide the gain.
    const bool moreStars = record && record->BestStar() < fish.Star();
    if (inventory.UpdateBaitRecord(fish.FishID(), fish.Weight(), fish.Point(), fish.Star()) && moreStars)
        MainUI::Instance()->CheckFishyStar();
    if (inventory.CheckFishMissionReward(fish.FishID(), fish.Point())) MainUI::Instance()->CheckFishMission();
}

} // namespace

TW_BEHAVIOUR(ResultPvE, CachedBehaviour)
{
    TW_FIELDS(fishBadges, targetBadges, battleFishInfo, ranker, aquaFullTag, xpGO, xpText, sndClip);
    TW_HANDLERS(OnSellBtn, OnAquaBtn);
}

void ResultPvE::SetResult()
{
    const FishAttribute& fish = LandedFish();
    // Allows a request for this fish; a successful one before it has left the flag set.
    process = false;
    fishBadges->Set(FishBadges(fish));
    ShowReport();
    if (!InRivalBattle()) AdvanceQuests(fish);
    if (InRivalBattle() && Battle::Instance()->RivalCatchTooLate())
        ToastManager::Instance()->SetToast(Localization::Get("rival_catch_late"));
    SeasonPass::Instance().CheckQuestUpdate(fish.Caught());
    CheckAquariumFull();
    SetActive(true);

    ReportCatchAchievements(fish.Caught());
    SoundManager::Instance()->PlayEffect(sndClip);
    StartRoutine(ShowFishBody());
}

void ResultPvE::ShowReport()
{
    const FishingResultInfo report = Report();
    targetBadges->Set(TargetBadges(LandedFish(), report.tFlag));
    battleFishInfo->Set(LandedFish(), report.myRank);
    xpGO->SetActive(report.getXP > 0);
    xpText->SetText(report.getXP);
    ranker->SetActive(!report.bestRecord.empty());
    if (!report.bestRecord.empty()) ranker->SetRank(report.bestRecord.front());
}

Routine ResultPvE::ShowFishBody()
{
    // The body appears at the end of the frame, when the panel is already active.
    co_await EndOfFrame();
    FishLineRenderer::Instance()->fish->fishBody->SetActive(true);
}

void ResultPvE::CheckAquariumFull()
{
    const auto tank = CurrentTank();
    // Without a tank the tag stays hidden.
    aquaFullTag->SetActive(tank && tank->IsFull());
}

void ResultPvE::ProcessBattleFish(ProcessType ptype, Action onRefused)
{
    // Later taps are dropped until OnSellResult clears the flag on a refusal, so a fish is not
    // sent twice.
    if (std::exchange(process, true)) return;
    // Copied for the callback, which may run when the battle's data has changed or the panel is
    // gone.
    const CaughtFish fish = LandedFish().Caught();
    const auto onReply = [ptype, fish, onRefused = std::move(onRefused),
                          self = Ref<ResultPvE>(this)](const Reply& reply) {
        // Comes before the test of self, so the gold and the tank are updated even without the
        // panel.
        if (reply.Ok()) ApplySale(ptype, fish, reply.json.As<SaleReply>());
        if (self) self->OnSellResult(reply, onRefused);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::SELL_OR_KEEP,
                                                   {{"processType", ptype},
                                                    {"fishType", fish.fishType},
                                                    {"fishID", fish.fishID},
                                                    {"fishWeight", fish.weight},
                                                    {"fishPrice", fish.price},
                                                    {"fishPoint", fish.point},
                                                    {"fishStar", fish.star},
                                                    {"fisheryID", fish.fisheryID},
                                                    {"locked", 0}},
                                                   onReply);
}

void ResultPvE::OnSellResult(const Reply& reply, const Action& onRefused)
{
    // NOTHING_PENDING closes the panel as a success does, although ApplySale was skipped.
    if (reply.Ok() || reply.ret == NOTHING_PENDING)
        return MainUI::Instance()->UpdateChampStatus(WhileAlive([this] { CloseResult(); }));
    // Any other refusal reopens the choice, so the player can make room or sell instead.
    process = false;
    if (reply.ret == TANK_FULL) OfferRoom();
    if (onRefused) onRefused();
}

void ResultPvE::CloseResult()
{
    // Still reads the battle's fish, so it runs before SetResultOK hands control back.
    RecordCatch(LandedFish());
    SoundManager::Instance()->StopEffect();
    SoundManager::Instance()->PlayEffect(sndClip);
    SetActive(false);
    BattleUI::Instance()->SetResultOK();
}

} // namespace tw
