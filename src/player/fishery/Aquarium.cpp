/*
 * Keeps the player's tanks and caught fish in memory, with a copy in the device's preferences. A
 * sync first loads that copy, sends its tank colours, and then replaces both lists with the
 * server's answer and saves them. Expanding, selling and locking change the lists only from an
 * accepted reply. The remaining methods search or edit the lists without a request.
 */
#include "player/fishery/Aquarium.h"

#include "core/Format.h"
#include "core/Log.h"
#include "foundation/PrefKey.h"
#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

/// A sale's code for fish that the server no longer holds, or holds locked: it sold the others, and tells what the
/// account holds now.
constexpr int RET_PARTLY_SOLD = 3;

/// The sync's reply, and the device's copy.
struct AquariumForSerialze {
    std::vector<AquariumData> fishtankData;
    std::vector<AquariumFishData> fishData;

    TW_JSON_FIELDS(fishtankData, fishData)
};

struct PaletteInfo {
    uint16_t fishtankAreaID = 0;
    uint8_t PaletteID = 0;

    TW_JSON_FIELDS(fishtankAreaID, PaletteID)
};

auto LivesAt(uint16_t fisheryId)
{
    return [fisheryId](const AquariumFishData& kept) { return kept.FisheryID() == fisheryId; };
}

// The unlocked list and DeleteAllFish share this test, so both cover the same fish.
auto IsForSaleAt(uint16_t fisheryId)
{
    return [fisheryId](const AquariumFishData& kept) { return kept.FisheryID() == fisheryId && !kept.LockState(); };
}

} // namespace

// Runs apply only on success and before the handler, so the handler sees the changed lists. The
// requests share onEvent, so a new one replaces a handler that is still waiting.
void Aquarium::Send(Endpoint endpoint, Json keys, Apply apply, ReplyHandler onEnd)
{
    onEvent = std::move(onEnd);
    NetworkManager::Instance()->SendWithDictionary(endpoint, std::move(keys), [this, apply](const Reply& reply) {
        if (reply.Ok()) (this->*apply)(reply.json);
        CallOnce(onEvent, reply);
    });
}

void Aquarium::SyncAquariumInfo(ReplyHandler onEnd)
{
    // The colours are read from the loaded tanks, so loading must come first. If no copy can be
    // read, the palette list is sent empty.
    LoadMyAquarium();
    std::vector<PaletteInfo> palettes;
    for (const auto& tank : tanks) palettes.push_back({tank->fishtankAreaID, tank->PaletteID});
    Send(Packet::AQUARIUM_SYNC, {{"paletteInfo", palettes}}, &Aquarium::ApplySync, std::move(onEnd));
}

void Aquarium::ApplySync(const Json& reply)
{
    SetAquariumData(reply);
    SaveMyAquarium();
}

void Aquarium::SendExpandAquarium(uint16_t fisheryId, int32_t expandSize, ReplyHandler onEnd)
{
    Send(Packet::AQUARIUM_EXPAND, {{"fishtankAreaID", fisheryId}, {"tankSize", expandSize}}, &Aquarium::ApplyExpansion,
         std::move(onEnd));
}

void Aquarium::ApplyExpansion(const Json& reply)
{
    UserData::Instance().SetGameInfo(reply.As<UserData::GameInfo>(), UserData::GameInfoID::CURRENCY);
    const auto tank = GetAquarium(reply.Get<uint16_t>("fishtankAreaID"));
    // Saves only when the tank is known and Expand reports true.
    if (tank && tank->Expand(reply.Get<uint8_t>("tankSize"))) SaveMyAquarium();
}

void Aquarium::SendSellFish(std::span<const uint64_t> fishIndexes, ReplyHandler onEnd)
{
    onEvent = std::move(onEnd);
    NetworkManager::Instance()->SendWithDictionary(Packet::AQUARIUM_SELL, {{"fishList", JoinNumbers(fishIndexes)}},
                                                   [this](const Reply& reply) {
                                                       // Send() applies a reply only when it is Ok, but a
                                                       // partial sale must change the gold and fish as
                                                       // well, so this request is sent directly.
                                                       if (SaleAccepted(reply)) ApplySale(reply.json);
                                                       CallOnce(onEvent, reply);
                                                   });
}

void Aquarium::ApplySale(const Json& reply)
{
    // Either key may be absent, and then that part stays as it is. When fishData is present it
    // replaces the whole list, across all fisheries, and not just the fish sold.
    if (reply.Has("userGold")) UserData::Instance().SetGold(reply.Get<int64_t>("userGold"));
    if (reply.Has("fishData")) {
        fish = MakeRecords<AquariumFishData>(reply.Get<std::vector<AquariumFishData>>("fishData"));
        SaveMyAquarium();
    }
}

bool Aquarium::SaleAccepted(const Reply& reply)
{
    return reply.Ok() || PartlySold(reply);
}

bool Aquarium::PartlySold(const Reply& reply)
{
    return reply.ret == RET_PARTLY_SOLD;
}

void Aquarium::SendLockFish(uint64_t fishIdx, ReplyHandler onEnd)
{
    // The request names only the fish and not a wanted state; the state that results is read from
    // the reply.
    Send(Packet::AQUARIUM_LOCK, {{"fishtankIDX", fishIdx}}, &Aquarium::ApplyLock, std::move(onEnd));
}

void Aquarium::ApplyLock(const Json& reply)
{
    ChangeLockState(reply.Get<uint64_t>("fishtankIDX"), reply.Get<int32_t>("lockState") != 0);
}

std::shared_ptr<AquariumData> Aquarium::GetAquarium(uint16_t fisheryId) const
{
    return FindFirst(tanks, [fisheryId](const AquariumData& tank) { return tank.FisheryID() == fisheryId; });
}

SharedList<AquariumFishData> Aquarium::GetAquariumFish(uint16_t fisheryId) const
{
    return FindAll(fish, LivesAt(fisheryId));
}

SharedList<AquariumFishData> Aquarium::GetAquariumUnlockFish(uint16_t fisheryId) const
{
    return FindAll(fish, IsForSaleAt(fisheryId));
}

int Aquarium::GetAquariumFishCount(uint16_t fisheryId) const
{
    return CountAll(fish, LivesAt(fisheryId));
}

void Aquarium::AddFish(const CaughtFish& caught, uint64_t fishtankIdx)
{
    // The values are matched by position, so their order must follow that of AquariumFishData.
    const AquariumFishData kept{fishtankIdx,  caught.fisheryID, caught.fishID, caught.fishType,
                                caught.point, caught.weight,    caught.price,  caught.star};
    // The newest catch goes to the front.
    fish.insert(fish.begin(), std::make_shared<AquariumFishData>(kept));
}

void Aquarium::DeleteFish(uint64_t fishIdx)
{
    // A locked fish stays even when its index matches.
    EraseAll(fish, [fishIdx](const auto& kept) { return kept.FishIDX() == fishIdx && !kept.LockState(); });
}

void Aquarium::DeleteAllFish(uint16_t fisheryId)
{
    EraseAll(fish, IsForSaleAt(fisheryId));
}

bool Aquarium::ChangeLockState(uint64_t fishIdx, bool locked)
{
    if (const auto found = FindFirst(fish, [fishIdx](const auto& kept) { return kept.FishIDX() == fishIdx; }))
        found->SetLockState(locked);
    // Returns the requested state, also when no fish has this index.
    return locked;
}

void Aquarium::SaveColor(uint16_t fisheryId, uint8_t colorId)
{
    const auto tank = GetAquarium(fisheryId);
    if (!tank) return;
    tank->PaletteID = colorId;
    // The colour is kept on the device alone until the next SyncAquariumInfo sends it.
    SaveMyAquarium();
}

void Aquarium::SetAquariumData(const Json& record)
{
    // The whole record is converted before either list is assigned, so a conversion that throws
    // leaves both untouched.
    const auto data = record.As<AquariumForSerialze>();
    tanks = MakeRecords<AquariumData>(data.fishtankData);
    fish = MakeRecords<AquariumFishData>(data.fishData);
}

void Aquarium::LoadMyAquarium()
{
    // After a wipe there is no copy, and what is held belongs to the account before.
    tanks.clear();
    fish.clear();
    if (!Prefs::HasKey(PrefKey::Aquarium)) return;
    // An unreadable copy is only logged. The lists stay empty, and a sync goes on to fetch them
    // from the server.
    try {
        SetAquariumData(Json::Parse(Prefs::GetString(PrefKey::Aquarium)));
    } catch (const JsonError& error) {
        Log::Warning(Format("the stored aquarium cannot be read: {0}", error.what()));
    }
}

void Aquarium::SaveMyAquarium() const
{
    // Uses the same structure as the sync's reply, so SetAquariumData can read both.
    AquariumForSerialze data;
    for (const auto& tank : tanks) data.fishtankData.push_back(*tank);
    for (const auto& kept : fish) data.fishData.push_back(*kept);
    Prefs::SetString(PrefKey::Aquarium, Json(data).Dump());
}

} // namespace tw
