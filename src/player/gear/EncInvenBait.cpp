/*
 * Builds a bait from its record and the tables, then keeps its level, pieces and bests up to date.
 * The price and weights of a fish's bait are cached for its present level, so UpdateBaitAmount and
 * Upgrade refresh them through UpdateBaitData. A fishery's own bait spends no pieces:
 * EncInvenBaitEx::CheckLevel raises it from the stars collected there.
 */
#include "player/gear/EncInvenBait.h"

#include "core/rules/GearRules.h"
#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"

namespace tw {
namespace {

constexpr int32_t UNLOCK_PIECES = 1;

// Bait 1299 is a fishery's own, as 1299 % 100 is 99; bait 1298 is a fish's.
constexpr bool IsFisheryBaitId(uint16_t baitId)
{
    return baitId % 100 == 99;
}

template <class T>
bool KeepBest(T& best, T value)
{
    if (!(value > best)) return false;
    best = value;
    return true;
}

} // namespace

EncInvenBait::EncInvenBait(const InvenBait& bait)
    : EncUpgradableEquipment(bait.baitIDX, bait.BaitID, bait.BaitLv, bait.checkNew != 0), amount(bait.amount),
      catchCnt(bait.catchCnt), bestWeight(bait.bestWeight), bestPoint(bait.bestPoint), bestStar(bait.bestStar),
      s_qStep(bait.s_qStep), s_qReward(bait.s_qReward)
{
    if (const ServerBaitData* row = GameData()) {
        fisheryID = row->FisheryID;
        // A zero `fishID` is what marks a fishery's own bait, so the row's fish is left out for
        // it. An id without a row also keeps 0 and takes the same branch below.
        if (!IsFisheryBaitId(id)) fishID = row->FishID;
    }

    if (!IsFisheryBait()) {
        UpdateBaitData();
    } else if (const auto* row = GameManager::ServerGD().GetFisheryBaitLevelData(level)) {
        minWeight = row->MinWgtVal;
        maxWeight = row->MaxWgtVal;
    }
}

const ServerBaitData* EncInvenBait::GameData() const
{
    return GameManager::ServerGD().GetBaitDataByID(id);
}

std::string EncInvenBait::Name() const
{
    const ServerBaitData* row = GameData();
    return row ? Localization::Get(row->NameKey()) : std::string();
}

bool EncInvenBait::Equipped() const
{
    const auto& equipped = Inventory::Instance().EquippedBait();
    return equipped && equipped->IDX() == idx;
}

bool EncInvenBait::Upgradable() const
{
    return level < GameManager::ServerGD().GetBaitMaxLevel(fishID);
}

FishSortType EncInvenBait::GetFishType() const
{
    const ServerFishData* fish = IsFisheryBait() ? nullptr : GameManager::ServerGD().GetFishDataByID(fishID);
    return fish ? fish->Rarity() : FishSortType::COMMON;
}

uint16_t EncInvenBait::FishSorting() const
{
    const ServerBaitData* row = GameData();
    return row ? row->FishSort : 0;
}

void EncInvenBait::UpdateBaitData()
{
    if (level == 0) {
        baitUpAmount = UNLOCK_PIECES;
        return;
    }
    const ServerGameData& tables = GameManager::ServerGD();
    const ServerBaitLevelData* row = tables.GetBaitLevelData(fishID, level);
    // A level without a row costs 0 pieces, which EncInvenBaitEx::Upgradable reads as no next
    // level; the weights and bite rate keep their last values.
    baitUpAmount = row ? row->BaitUpAmount : 0;
    if (!row) return;
    minWeight = row->MinWgtVal;
    maxWeight = row->MaxWgtVal;
    rateBite = row->GetRateBite(fisheryID, tables.BattleFormulaData);
}

void EncInvenBait::UpdateBaitAmount(uint64_t newIdx, int32_t gained, int32_t total)
{
    idx = newIdx;
    isNew = true;

    // Read before `level` is overwritten, because the unlock decides both the amount and the
    // refresh below.
    const bool wasLocked = level == 0;
    const Rules::BaitStock stock = Rules::AddBaitPieces({level, amount}, gained);
    level = stock.level;
    // A bait already unlocked holds 40 when `total` is 40, whatever `gained` says; one just
    // unlocked ignores `total`.
    amount = wasLocked || total == 0 ? stock.pieces : total;
    if (wasLocked) UpdateBaitData();
}

bool EncInvenBait::Upgrade(uint8_t targetLevel)
{
    while (level < targetLevel) {
        if (!UpdateLevel(UpgradeLevel())) return false;
        if (IsFisheryBait()) continue;
        // `baitUpAmount` still holds the price of the level just left. With 10 pieces and prices 2
        // and 4, going from level 1 to 3 leaves 8, then 4.
        amount -= baitUpAmount;
        UpdateBaitData();
    }
    return true;
}

bool EncInvenBait::UpdateWeight(float weight)
{
    return KeepBest(bestWeight, weight);
}

bool EncInvenBait::UpdatePoint(int32_t point)
{
    return KeepBest(bestPoint, point);
}

bool EncInvenBait::UpdateStar(uint8_t star)
{
    return KeepBest(bestStar, star);
}

bool EncInvenBait::UpdateMission(uint8_t step, FishMissionState state)
{
    // The current step passes, so its state can still change.
    if (step < s_qStep) return false;
    s_qStep = step;
    s_qReward = state;
    return true;
}

InvenBait EncInvenBait::Decrypted() const
{
    return {idx, id, level, amount, catchCnt, bestWeight, bestPoint, bestStar, s_qStep, s_qReward, isNew};
}

EncInvenBaitEx::EncInvenBaitEx(const InvenBait& bait) : EncInvenBait(bait)
{
    // The base constructor cannot do this, as the bonus fields are set to 0 after it has run.
    if (IsFisheryBait()) UpdateFisheryBaitData();
}

bool EncInvenBaitEx::Upgradable() const
{
    return level != 0 && !IsFisheryBait() && BaitUpAmount() != 0 && EncInvenBait::Upgradable();
}

void EncInvenBaitEx::UpdateFisheryBaitData()
{
    const auto* row = GameManager::ServerGD().GetFisheryBaitLevelData(level);
    if (!row) return;
    fisheryWgtAdd = row->FisheryWgtAdd;
    fisheryBiteRateAdd = row->FisheryBiteRateAdd;
}

bool EncInvenBaitEx::CheckLevel()
{
    if (!IsFisheryBait()) return false;
    const int stars = Inventory::Instance().GetTotalStarOnFishery(fisheryID);
    const auto* row = GameManager::ServerGD().GetFisheryBaitLevelDataByTotalStar(stars);
    // At level 2, stars worth level 4 raise it by two at once, which UpdateLevel would refuse; a
    // lower row never takes a level back.
    if (!row || level >= row->FisheryLv) return false;
    level = row->FisheryLv;
    UpdateFisheryBaitData();
    return true;
}

void EncInvenBaitEx::SendUpgradeRequest(bool levelMax, ReplyHandler onRecv) const
{
    // `onRecv` is not called in this case.
    if (IsFisheryBait()) return;
    NetworkManager::Instance()->SendWithDictionary(
        Packet::BAIT_UPGRADE, {{"invenIDX", idx}, {"baitLv", level}, {"levelMax", levelMax ? 1 : 0}},
        std::move(onRecv));
}

} // namespace tw
