#pragma once

#include "foundation/Singleton.h"
#include "net/Reply.h"
#include "player/CaughtFish.h"
#include "player/SharedList.h"
#include "player/fishery/AquariumData.h"

#include <span>

namespace tw {

/// The tanks of all fisheries and the fish kept in them. A copy on the device carries the chosen palettes until the
/// next sync takes them to the server. Every request calls back on every code, after the reply has been applied.
class Aquarium : public Singleton<Aquarium> {
public:
    /// Starts from the device's copy, or from nothing, and then takes the server's record.
    void SyncAquariumInfo(ReplyHandler onEnd);

    void SendExpandAquarium(uint16_t fisheryId, int32_t expandSize, ReplyHandler onEnd);

    /// Takes the gold: the caller deletes the fish when SaleAccepted says so. A sale that left some fish takes the
    /// server's list of them too, so the model holds what the server does.
    void SendSellFish(std::span<const uint64_t> fishIndexes, ReplyHandler onEnd);
    static bool SaleAccepted(const Reply& reply);
    static bool PartlySold(const Reply& reply);

    /// The server flips the lock.
    void SendLockFish(uint64_t fishIdx, ReplyHandler onEnd);

    const SharedList<AquariumData>& MyAquarium() const { return tanks; }

    /// The fish kept since the last sync come first.
    const SharedList<AquariumFishData>& MyAquariumFish() const { return fish; }

    /// Null for a fishery without a tank.
    std::shared_ptr<AquariumData> GetAquarium(uint16_t fisheryId) const;
    SharedList<AquariumFishData> GetAquariumFish(uint16_t fisheryId) const;
    SharedList<AquariumFishData> GetAquariumUnlockFish(uint16_t fisheryId) const;
    int GetAquariumFishCount(uint16_t fisheryId) const;

    /// After the server has accepted the catch under that index.
    void AddFish(const CaughtFish& caught, uint64_t fishtankIdx);

    /// Both leave locked fish where they are.
    void DeleteFish(uint64_t fishIdx);
    void DeleteAllFish(uint16_t fisheryId);

    /// Returns `locked`.
    bool ChangeLockState(uint64_t fishIdx, bool locked);

    void SaveColor(uint16_t fisheryId, uint8_t colorId);

private:
    using Apply = void (Aquarium::*)(const Json& reply);

    void Send(Endpoint endpoint, Json keys, Apply apply, ReplyHandler onEnd);
    void ApplySync(const Json& reply);
    void ApplyExpansion(const Json& reply);
    void ApplySale(const Json& reply);
    void ApplyLock(const Json& reply);

    void SetAquariumData(const Json& record);
    void LoadMyAquarium();
    void SaveMyAquarium() const;

    SharedList<AquariumData> tanks;
    SharedList<AquariumFishData> fish;
    ReplyHandler onEvent;
};

} // namespace tw
