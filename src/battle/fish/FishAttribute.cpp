/*
 * Combines what a cast drew with a species' table row and the player's gear. The constructor keeps
 * the drawn status and derives the fight's figures from it; SetServerData can derive them again
 * from another species' row, while fishery, star and points remain those of the status. The quest
 * check compares that same status with the current main quest.
 */
#include "battle/fish/FishAttribute.h"

#include "battle/developer/FishTestInfo.h"
#include "core/rules/CatchRules.h"
#include "data/GameManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"

namespace tw {

FishAttribute::FishAttribute(const FishStatus& fs) : status(fs)
{
    SetServerData(0);
    if (FishTestInfo* test = FishTestInfo::Current()) test->SetFishInfo(*this);
}

void FishAttribute::SetServerData(uint16_t fishID)
{
    const ServerFishData* row = GameManager::ServerGD().GetFishDataByID(fishID != 0 ? fishID : FishID());
    const auto equipped = Inventory::Instance().GetEquippedInfo(FisheryID());
    // Without a row or equipped gear the figures stay as they were: 0 in a new fish, those of the
    // former species on a later call.
    if (!row || !equipped) return;

    const ServerFormulaData& formula = GameManager::FormulaData();
    tension = row->FishBaseTen;
    fSpd = Rules::FishEscapeSpeed(row->FishBaseSpd, equipped->GetOptionValue(GearOption::SPEED),
                                  formula.GearSpeedBrake(equipped->GetGearGrade(SortID::ROD)),
                                  formula.GearSpeedBrake(equipped->GetGearGrade(SortID::LINE)));
    hp = Rules::FishHitPoints(row->FishBaseHp, equipped->GetOptionValue(GearOption::HP));
    str = float(row->FishBaseStr);
    price = Rules::FishPrice(row->FishBasePrice, Star(), equipped->GetOptionValue(GearOption::GOLD));
}

void FishAttribute::AddBonusPoint(int32_t value)
{
    bonus = value;
    // Point() includes the bonus from here on, so adding Bonus() to it would count it twice.
    status.fishPoint += value;
}

bool FishAttribute::isQuestFish() const
{
    const ServerQuestMainData* quest = GameManager::ServerGD().GetMainQuestData(Quest::Instance().CurrentMainQuestID());
    if (!quest || quest->fisheryID() != FisheryID()) return false;

    // The sign is tested before the cast, because -1 would become 4294967295 and pass for a huge
    // score.
    const auto hasPoints = [&] { return Point() >= 0 && uint32_t(Point()) >= quest->fishPoint(); };
    switch (quest->questType()) {
    case QuestTypeID::MAIN_CATCHFISH_TYPE: return FishType() == quest->fishType();
    case QuestTypeID::MAIN_CATCHFISH_TYPE_POINT: return FishType() == quest->fishType() && hasPoints();
    case QuestTypeID::MAIN_CATCHFISH_TYPE_STAR: return FishType() == quest->fishType() && Star() >= quest->fishStar();
    case QuestTypeID::MAIN_CATCHFISH_ID: return FishID() == quest->fishID();
    case QuestTypeID::MAIN_CATCHFISH_ID_POINT: return FishID() == quest->fishID() && hasPoints();
    case QuestTypeID::MAIN_CATCHFISH_ID_STAR: return FishID() == quest->fishID() && Star() >= quest->fishStar();
    default: return false;
    }
}

} // namespace tw
