/*
 * Reads the gear from the server and puts pieces in use. A whole sync replaces the lists, then
 * EquipAll takes the current fishery's record and equips its rod, line and bait. EquipPiece does
 * the work for all three kinds and keeps the fishery records and the equipped pointers in step. A
 * player's own choice goes to the server first, and the caller equips the piece after the reply.
 * Where the server and the device disagree, ResyncAccount resets the account and leads back to the
 * title.
 */
#include "core/rules/GearRules.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/PlayerHost.h"
#include "player/inventory/Inventory.h"

namespace tw {
namespace {

/// The equip request's code for a piece that the server does not know the player to own.
constexpr int RET_MISMATCH = 2;

// The lists of a sync reply. The sync of one kind reads the same shape but uses just baitData.
struct InvenForSerialize {
    std::vector<InvenRod> rodData;
    std::vector<InvenLine> lineData;
    std::vector<InvenBait> baitData;
    std::vector<InvenEquippedInfo> areaEquipInfo;

    TW_JSON_FIELDS(rodData, lineData, baitData, areaEquipInfo)
};

/// Older versions kept the lists on the device.
void DeleteStoredLists()
{
    using enum PrefKey;
    // The rod list stands for all four: when it is absent, nothing is deleted.
    if (!Prefs::HasKey(InvenRod)) return;
    for (const PrefKey key : {InvenRod, InvenLine, InvenBait, InvenEquippedInfo}) Prefs::DeleteKey(key);
}

std::string SignedInUserID()
{
    return Prefs::GetString(PrefKey::UserID, NO_USER_ID);
}

/// The server's account and this device disagree, so the player starts again from the title.
void ResyncAccount()
{
    PlayerHost& host = PlayerHost::Current();
    host.ResetAccount();
    host.ShowNotice(Localization::Get("account_info"), Localization::Get("resync_account"),
                    [] { PlayerHost::Current().GoTitle(); });
}

// Writes the piece's index to the field that `slot` selects in the record of the piece's own
// fishery. With fishery 3 current, a rod of fishery 5 changes record 5 and leaves the equipped rod
// alone. A null piece or a missing record gives false before anything is changed.
template <class Piece>
bool EquipPiece(const Inventory& inventory, const std::shared_ptr<Piece>& piece, uint64_t EncInvenEquippedInfo::* slot,
                std::shared_ptr<Piece>& inUse)
{
    const auto info = piece ? inventory.GetEquippedInfo(piece->FisheryID()) : nullptr;
    if (!info) return false;
    *info.*slot = piece->IDX();
    if (piece->FisheryID() == StageManager::Instance().CurrentFisheryID()) inUse = piece;
    return true;
}

} // namespace

void Inventory::SyncInvenEquip(Action onSync)
{
    DeleteStoredLists();
    // One callback is held at a time, so a second call before the reply replaces the first one's.
    onInvenSync = std::move(onSync);
    NetworkManager::Instance()->SendOnlyHeader(Packet::INVENTORY_SYNC,
                                               [this](const Reply& reply) { OnSyncInvenEquip(reply); });
}

void Inventory::OnSyncInvenEquip(const Reply& reply)
{
    if (!reply.Ok()) return NetworkManager::Instance()->NetworkError();

    // Without this check a reply that has lost its lists would cost the player the account.
    if (!reply.json["areaEquipInfo"].IsArray()) throw JsonError("\"areaEquipInfo\" is not a list");

    const auto data = reply.json.As<InvenForSerialize>();
    rods = MakeRecords<EncInvenRod>(data.rodData);
    lines = MakeRecords<EncInvenLine>(data.lineData);
    equippedInfo = MakeRecords<EncInvenEquippedInfo>(data.areaEquipInfo);
    SetBaits(data.baitData);
    Prefs::SetString(PrefKey::InvenUserID, SignedInUserID());
    // Comes last because it searches the lists and records that were just replaced.
    if (EquipAll()) CallOnce(onInvenSync);
}

void Inventory::SyncInvenEquip(SortID kind, Action onSync)
{
    const auto onReply = [this, onSync = std::move(onSync)](const Reply& reply) {
        if (!reply.Ok()) return;
        SetBaits(reply.json.As<InvenForSerialize>().baitData);
        // SetBaits has built new records, so the equipped pointer still holds the old one.
        // Equipping the same index again moves it to the new record.
        if (equippedBait) EquipBait(equippedBait->IDX());
        if (onSync) onSync();
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::INVENTORY_KIND_SYNC, {{"sortID", kind}}, onReply);
}

void Inventory::SetBaits(const std::vector<InvenBait>& records)
{
    baits = MakeRecords<EncInvenBaitEx>(records);
    // Starts once the whole list is in place, as the level of a fishery's own bait follows the
    // records of the other baits.
    for (const auto& bait : baits) bait->CheckLevel();
}

std::string Inventory::GetUserID() const
{
    return Prefs::GetString(PrefKey::InvenUserID, SignedInUserID());
}

bool Inventory::EquipAll()
{
    const auto info = GetEquippedInfo(StageManager::Instance().CurrentFisheryID());
    if (!info) {
        ResyncAccount();
        return false;
    }

    // The three indexes are copied out first, because equipping writes to the fishery records
    // while the loop runs.
    const std::pair<SortID, uint64_t> pieces[]{
        {SortID::ROD, info->rodIDX}, {SortID::LINE, info->lineIDX}, {SortID::BAIT, info->baitIDX}};
    for (const auto& [kind, idx] : pieces) {
        // The first failure ends the loop, and pieces equipped before it stay in use. The fishery
        // id then tells the cases apart: 0 means that the piece or its table row is missing,
        // anything else that the piece's fishery has no record.
        if (Equip(kind, idx)) continue;

        // An unknown piece may only mean that the stored tables are stale, so the account is kept.
        if (GetFisheryIDOf(kind, idx) == 0)
            NetworkManager::Instance()->ResetUserInfo();
        else
            ResyncAccount();
        return false;
    }
    return true;
}

bool Inventory::EquipRod(uint64_t idx)
{
    return EquipPiece(*this, GetRod(idx), &EncInvenEquippedInfo::rodIDX, equippedRod);
}

bool Inventory::EquipLine(uint64_t idx)
{
    return EquipPiece(*this, GetLine(idx), &EncInvenEquippedInfo::lineIDX, equippedLine);
}

bool Inventory::EquipBait(uint64_t idx)
{
    return EquipPiece(*this, GetBait(idx), &EncInvenEquippedInfo::baitIDX, equippedBait);
}

bool Inventory::Equip(SortID kind, uint64_t idx)
{
    switch (kind) {
    case SortID::ROD: return EquipRod(idx);
    case SortID::LINE: return EquipLine(idx);
    case SortID::BAIT: return EquipBait(idx);
    default: return false;
    }
}

void Inventory::SendEquipGear(SortID kind, uint64_t idx, ReplyHandler onEquip)
{
    Json keys{{"sortID", kind}, {"invenIDX", idx}};
    if (IsGear(kind)) keys["areaIDX"] = GetFisheryIDOf(kind, idx);

    const auto onReply = [onEquip = std::move(onEquip)](const Reply& reply) {
        // The caller goes first: EquipAccepted is true for a mismatch too, so it can still equip
        // the piece before ResyncAccount resets the account.
        if (onEquip) onEquip(reply);
        if (reply.ret == RET_MISMATCH) ResyncAccount();
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::EQUIP_GEAR, std::move(keys), onReply);
}

bool Inventory::EquipAccepted(const Reply& reply)
{
    return reply.Ok() || reply.ret == RET_MISMATCH;
}

void Inventory::SetOnEqiupInfo(const InvenEquippedInfo& info)
{
    // An existing record is overwritten in place, so whoever holds a pointer to it sees the new
    // pieces.
    if (const auto held = GetEquippedInfo(info.FisheryID))
        *held = EncInvenEquippedInfo(info);
    else
        equippedInfo.push_back(std::make_shared<EncInvenEquippedInfo>(info));
}

float Inventory::GearDamage(FishSortType fishType, float fishStrength) const
{
    const ServerFormulaData& formula = GameManager::FormulaData();
    const auto damageGear = [&](const EncInvenGear* gear) {
        // The grade selects the factor and the piece adds its strength. A slot with nothing
        // equipped goes in as a default DamageGear, so this can be called before the first sync.
        return gear ? Rules::DamageGear{formula.GearDamageFactor(gear->Grade()), gear->Strength()}
                    : Rules::DamageGear{};
    };
    return Rules::GearDamage(damageGear(equippedRod.get()), damageGear(equippedLine.get()),
                             formula.DamageExponent(static_cast<int>(fishType)), fishStrength);
}

} // namespace tw
