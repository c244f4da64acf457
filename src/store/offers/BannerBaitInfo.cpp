/*
 * Shows a banner that sells a bait, and decides when to offer one to a player who keeps missing a
 * quest's fish. BannerBaitInfo draws a product, or hides when there is none on offer, and opens
 * the purchase popup. TargetBaitInfo adds the countdown and the offers: each catch goes to
 * CheckTargetBait, which counts misses and, by a growing chance, asks the server. The reply comes
 * back into Set, which shows or hides the banner.
 */
#include "store/offers/BannerBaitInfo.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "foundation/AnalyticsEvent.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/store/Store.h"
#include "store/offers/BannerPopups.h"
#include "store/shop/PriceTag.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/TextTimer.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

// The formula alone would already give 6.25 percent at the fifth miss. This bound holds offers
// back until the eighth, where the chance is 25.
constexpr int16_t FIRST_OFFERING_MISS = 8;

/// In percent: 25 at the eighth miss, and certain from the twentieth.
float OfferChance(int16_t misses)
{
    constexpr float PER_MISS = 6.25f;
    constexpr float HANDICAP = 25;
    // Twelve misses give 12 * 6.25 - 25 = 50 percent.
    return misses * PER_MISS - HANDICAP;
}

/// Whether the quest asks for one species, short of a legend, whose bait is still locked.
bool NeedsLockedBait(const ServerQuestMainData& quest)
{
    // The range check relies on the order of the QuestTypeID values, so a type placed between
    // these two would count as a catch quest as well.
    if (quest.questType() < QuestTypeID::MAIN_CATCHFISH_ID || quest.questType() > QuestTypeID::MAIN_CATCHFISH_ID_STAR)
        return false;
    const ServerFishData* fish = GameManager::ServerGD().GetFishDataByID(quest.fishID());
    const auto bait = Inventory::Instance().GetBaitByFishID(quest.fishID());
    // Level 0 marks a bait that is still locked. A fish or bait that isn't found gives false, so
    // no offer is made for it.
    return fish && !fish->isLegend() && bait && bait->Level() == 0;
}

} // namespace

TW_BEHAVIOUR(BannerBaitInfo, Behaviour)
{
    TW_FIELDS(baitIcon, priceTag);
    TW_OPTIONAL(nameText, fishTypeTag);
    TW_HANDLERS(OnClickTargetBanner, OnClickChampBanner);
}

void BannerBaitInfo::Set(std::shared_ptr<ProductItem> item)
{
    _producItem = std::move(item);
    // Null is a normal argument and hides the banner. For a product on offer, the first reward
    // must be the bait, since it alone is looked at.
    if (!_producItem || !IsOnOffer(*_producItem)) return Hide();
    const ServerGameData& tables = GameManager::ServerGD();
    const ServerBaitData* bait = tables.GetBaitDataByID(_producItem->rewardList.front().BaitID());
    if (!bait) return Hide();

    SetActive(true);
    baitIcon->SetSprite(UIManager::FishIconName(bait->FishID));
    // The name and the type tag are optional parts, so a layout may leave them out.
    WritePart(nameText, Localization::Get(bait->NameKey()));
    if (fishTypeTag) fishTypeTag->SetToggleObject(int(tables.GetBaitFishType(*bait)));
    priceTag->Set(*_producItem);
}

void BannerBaitInfo::OnClickTargetBanner()
{
    OpenOffer(AnalyticsEvent::CLICK_BANNER_TARGET);
}

void BannerBaitInfo::OnClickChampBanner()
{
    OpenOffer(AnalyticsEvent::CLICK_BANNER_CHAMP);
}

void BannerBaitInfo::OpenOffer(AnalyticsEvent event)
{
    LogEvent(event);
    // The popup gets a callback that hides this banner. It may be called much later, hence the
    // WhileAlive wrapper around the use of this.
    BannerBaitPopup::Create(_producItem, WhileAlive([this] { Hide(); }));
}

TW_BEHAVIOUR(TargetBaitInfo, BannerBaitInfo)
{
    TW_FIELDS(remainTimer);
}

void TargetBaitInfo::Awake()
{
    // The banner stays hidden until the reply arrives. Zero for the fish and the misses asks about
    // the fishery alone, without reporting a miss.
    Hide();
    AskForOffer(StageManager::Instance().CurrentFisheryID(), 0, 0);
}

void TargetBaitInfo::Set(std::shared_ptr<ProductItem> item)
{
    // The pointer is passed as a copy, because the next line still needs it. When the time limit
    // runs out, the banner hides itself.
    BannerBaitInfo::Set(item);
    if (item) remainTimer->StartTimer(item->LimitTime, [this] { Hide(); }, Timer_Display_Type::HOUR_MIN_SEC);
}

void TargetBaitInfo::CheckTargetBait(uint16_t caughtFishID)
{
    const ServerQuestMainData* quest = GameManager::ServerGD().GetMainQuestData(Quest::Instance().CurrentMainQuestID());
    // Catching the wanted fish is no miss, so it returns before the counter is touched.
    if (!quest || !NeedsLockedBait(*quest) || quest->fishID() == caughtFishID) return;

    const int16_t misses = CountMiss(quest->fisheryID(), quest->fishID());
    // Each miss from the eighth on makes a new roll, so an unlucky player gets another chance with
    // better odds at the next one.
    if (misses >= FIRST_OFFERING_MISS && OfferChance(misses) > float(Random::Range(0, 100)))
        AskForOffer(quest->fisheryID(), quest->fishID(), misses);
}

// Keeps one counter per fishery. When the quest there moves on to another fish, the entry is
// replaced, so misses for the old fish don't raise the chance for the new one.
int16_t TargetBaitInfo::CountMiss(uint16_t fisheryID, uint16_t fishID)
{
    auto counter = std::ranges::find(targetBaitDataList, fisheryID, &TargetBaitData::fisheryID);
    if (counter == targetBaitDataList.end()) counter = targetBaitDataList.insert(counter, {fisheryID, fishID});
    if (counter->fishID != fishID) *counter = {fisheryID, fishID};
    return ++counter->checkCount;
}

void TargetBaitInfo::AskForOffer(uint16_t fisheryID, uint16_t fishID, int16_t misses)
{
    Store::Instance().SendTargetBaitStore(fisheryID, fishID, misses, WhileAlive([this](const Reply& reply) {
                                              // A failed reply passes null, which also hides an
                                              // offer that was showing.
                                              Set(reply.Ok() ? Store::Instance().TargetBaitStore() : nullptr);
                                          }));
}

} // namespace tw
