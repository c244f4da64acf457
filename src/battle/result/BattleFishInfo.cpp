/*
 * Fills the result panel with a landed fish's figures and animates its points. Set closes the
 * notes, writes the plain texts and hands the points to ShowPoints, which runs the counters. The
 * best score is read from the inventory, so Set must run before this catch is recorded there, or
 * the catch would be compared with itself.
 */
#include "battle/result/BattleFishInfo.h"

#include "battle/BattleUI.h"
#include "battle/fish/FishAttribute.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/inventory/Inventory.h"
#include "ui/UITexts.h"
#include "ui/widgets/CounterText.h"
#include "ui/widgets/FishRecord.h"

namespace tw {

namespace {
/// From this bonus on, the points count for two seconds instead of one.
constexpr int LARGE_BONUS = 60;
} // namespace

TW_BEHAVIOUR(BattleFishInfo, Behaviour)
{
    TW_FIELDS(fishName, fishStar, battleTime, fishWeight, bestPoints, bestRanking, fishPrice, adPrice, nowPoint,
              gearPoint, fishPoint, bestRecordTagGO, newRecordTagGO, infoPopupGO, oneSecClip, twoSecClip);
    TW_HANDLERS(OnClickComboInfo);
}

void BattleFishInfo::Set(const FishAttribute& fa, int myrank)
{
    for (const auto& popup : infoPopupGO) popup->SetActive(false);
    fishName->SetText(UITexts::FishTitle(fa.FishID()));
    fishStar->Set(fa.Star());
    battleTime->SetText(Format("{0} {1}", BattleUI::Instance()->battleTime, Localization::Get("sec")));
    fishWeight->SetText(UITexts::FishWeight(fa.Weight()));
    ShowPoints(fa.Point(), fa.Bonus());

    const auto record = Inventory::Instance().GetBaitByFishID(fa.FishID());
    const int best = record ? record->BestPoint() : 0;
    // An equal score is no new record: 700 against a best of 700 shows the best tag. Without a
    // record the best is 0.
    newRecordTagGO->SetActive(best < fa.Point());
    bestRecordTagGO->SetActive(best >= fa.Point());
    bestPoints->SetText(UITexts::FishPoint(std::max(best, fa.Point())));

    bestRanking->SetText(myrank <= 0 ? "-" : std::to_string(myrank));
    fishPrice->SetText(std::to_string(fa.Price()));
    // Widened before doubling, so a large price cannot overflow an int.
    adPrice->SetText(std::to_string(2 * int64_t(fa.Price())));
}

void BattleFishInfo::OnClickComboInfo(bool bNew)
{
    if (!ActiveInHierarchy() || infoPopupGO.size() <= size_t(bNew)) return;
    Node& popup = *infoPopupGO[size_t(bNew)];
    popup.SetActive(!popup.ActiveSelf());
}

// With 500 points and a bonus of 60, the total runs from 440 to 500 while the bonus runs from 0 to
// 60, both in two seconds.
void BattleFishInfo::ShowPoints(int total, int bonus)
{
    const bool large = bonus >= LARGE_BONUS;
    const float seconds = large ? 2 : 1;
    for (const auto& counter : nowPoint)
        counter->SetCounter(float(total - bonus), float(total), seconds, CounterText::KEEP,
                            large ? twoSecClip : oneSecClip);
    for (const auto& text : fishPoint) text->SetText(UITexts::FishPoint(total - bonus));
    for (const auto& counter : gearPoint) counter->SetCounter(0, float(bonus), seconds);
}

} // namespace tw
