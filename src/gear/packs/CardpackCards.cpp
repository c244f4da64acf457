/*
 * Fills the cards that show what came out of a pack: goods, a rod or line, or a bait. Each card
 * takes its record, notes the ids, looks up the table row and draws from both. The two gear
 * overloads meet in Show, which needs only the common row and the options. A bait card can also
 * hold a paused gauge animation, prepared by Set and started later by PlayAni.
 */
#include "gear/packs/CardpackCards.h"

#include "core/rules/GearRules.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "gear/rows/OptionListItem.h"
#include "player/gear/InvenRecords.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/CounterText.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

// The grade B itself gets no light, only the grades above it.
bool DeservesLight(GearGradeType grade)
{
    return grade > GearGradeType::B;
}

} // namespace

TW_BEHAVIOUR(CardpackGoodsListItem, ListItem)
{
    TW_FIELDS(amountText, kindToggle);
    TW_OPTIONAL(amountCounter);
}

void CardpackGoodsListItem::Init(const RewardItemData& item)
{
    sortid = item.sortID;
    id = item.itemID;
    // Every kind other than JEWEL takes look 0.
    kindToggle->SetToggleObject(sortid == SortID::JEWEL ? 1 : 0);
    WritePart(amountText, item.amount);
    if (amountCounter) amountCounter->SetCounter(0, float(item.amount));
    SetActive(true);
}

TW_BEHAVIOUR(CardpackGearListItem, GearListItem)
{
    TW_OPTIONAL(mapIcon, mapText, lightEffect);
}

void CardpackGearListItem::Set(const InvenRod& rod)
{
    sortid = SortID::ROD;
    idx = rod.rodIDX;
    id = rod.RodID;
    // Without a table row the ids are already set, but the drawn parts keep their earlier content.
    if (const ServerRodData* row = GameManager::ServerGD().GetRodDataByID(id))
        Show(*row, row->NameKey(), rod.RodLv, rod);
}

void CardpackGearListItem::Set(const InvenLine& line)
{
    sortid = SortID::LINE;
    idx = line.lineIDX;
    id = line.LineID;
    if (const ServerLineData* row = GameManager::ServerGD().GetLineDataByID(id))
        Show(*row, row->NameKey(), line.LineLv, line);
}

// Serves rods and lines alike. The caller passes the name key and the level, as each kind of
// record keeps its level in a field of its own.
void CardpackGearListItem::Show(const ServerGearData& row, const std::string& nameKey, uint8_t level,
                                const InvenGear& options)
{
    if (mapIcon) mapIcon->SetSprite(UIManager::FisheryIconName(row.FisheryID));
    WritePart(mapText, UIManager::FisheryTitleWithIndex(row.FisheryID));
    WritePart(nameText, Localization::Get(nameKey));
    if (levelText) levelText->SetValue(int(level));
    ShowMake(row.GearType(), Rules::GearStrength(row.Strength, row.Step, level));
    ShowPart(lightEffect, DeservesLight(row.GearType()));
    if (gearOptionInfo) gearOptionInfo->Set(options);
}

TW_BEHAVIOUR(CardpackBaitListItem, BaitListItem)
{
    TW_FIELDS(fillDuration);
    TW_OPTIONAL(mapText, getCountText, lightEffect, bonusGO);
}

void CardpackBaitListItem::Set(const InvenBaitEx& bait, bool bPlayAni)
{
    idx = bait.baitIDX;
    id = bait.BaitID;
    // The same card is filled again for one bait after another, so an animation left from the last
    // one must end before it can write to the new gauge. This comes before the row check, so it
    // also holds for an unknown bait.
    gaugeAni.Kill();
    const ServerGameData& tables = GameManager::ServerGD();
    const ServerBaitData* row = tables.GetBaitDataByID(id);
    if (!row) return;

    Set(id);
    if (fishTypeTag) fishTypeTag->SetToggleObject(int(tables.GetBaitFishType(*row)));
    if (mapIcon) mapIcon->SetSprite(UIManager::FisheryIconName(row->FisheryID));
    WritePart(mapText, UIManager::FisheryTitleWithIndex(row->FisheryID));
    WritePart(getCountText, bait.getCount);
    ShowLevel(bait.BaitLv);
    ShowPart(reddotGO, bait.checkNew != 0);
    ShowPart(lightEffect, DeservesLight(tables.GetBaitGearType(*row)));

    const ServerBaitLevelData* level = tables.GetBaitLevelData(row->FishID, bait.BaitLv);
    // Zero stands for a level without a row, and it keeps PrepareGauge from dividing by zero.
    const int32_t needed = level ? level->BaitUpAmount : 0;
    ShowPieces(bait.amount, needed);
    if (bPlayAni && needed != 0) PrepareGauge(bait, needed);
}

// Works out the gauge before and after the new pieces. With 30 pieces of which 20 are new, and 40
// needed, it runs from 0.25 to 0.75. With 50 pieces the end is capped at 1.
void CardpackBaitListItem::PrepareGauge(const InvenBaitEx& bait, int32_t needed)
{
    const float start = float(std::max(0, bait.amount - bait.getCount)) / float(needed);
    const float end = std::min(1.0f, float(bait.amount) / float(needed));
    // The gauge was full before these pieces came, so it stays as ShowPieces drew it.
    if (start >= 1) return;

    const auto fill = [this](float share) { ShowFill(share, share < 1 ? Gauge::FILLING : Gauge::FULL); };
    fill(start);
    // The tween is left paused with the gauge already at its start, until PlayAni. On completion
    // the end value is written once more, which also settles the choice between FILLING and FULL.
    gaugeAni = Tween::Value(*this, start, end, fillDuration, fill).OnComplete([=] { fill(end); }).SetUnscaled().Pause();
}

void CardpackBaitListItem::SetBonusFlag(bool isBonus)
{
    // Leaving early keeps the dot that Set has just chosen. For a bonus this must run after Set,
    // which would otherwise show the dot again.
    if (!isBonus) return;
    ShowPart(bonusGO, true);
    ShowPart(reddotGO, false);
}

} // namespace tw
