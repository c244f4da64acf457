#pragma once

#include "core/kinds/Grades.h"
#include "core/rules/EnergyRules.h"
#include "engine/scene/Signal.h"
#include "foundation/Singleton.h"
#include "net/Reply.h"
#include "player/user/EncExpItem.h"
#include "player/user/UserGameInfo.h"

#include <array>
#include <span>

namespace tw {

/// The device's copy of the player's totals. Only replies change them, except energy, which regenerates on the server's
/// clock. Times are in ms on that clock.
class UserData : public Singleton<UserData>, public Object {
public:
    using GameInfo = UserGameInfo;
    using GameInfoID = UserGameInfoID;

    /// The gear's reel performance, for the distance indicator.
    static constexpr float GearRate = 0.3f;

    UserData();

    /// Applies the chosen groups. A key that the reply lacked applies as 0, so choose only what the reply carries.
    void SetGameInfo(const GameInfo& info, GameInfoID groups);

    // Profile and level

    uint8_t ProfileType() const { return profileType; }
    void SetProfileType(uint8_t value) { profileType = value; }
    uint8_t ProfileID() const { return profileID; }
    void SetProfileID(uint8_t value);

    int16_t Level() const { return level; }

    /// The experience gathered within the level, what the level needs, and their ratio (0 when it needs none).
    int64_t NowXp() const { return nowXp; }
    int64_t MaxXp() const { return maxXp; }
    float xpGaugeValue() const;

    /// Above 0 while the level-up popup is owed.
    int32_t LevelupReward() const { return levelupReward; }
    void SetLevelupReward(int32_t value) { levelupReward = value; }
    bool CheckLeveupShow() const { return levelupReward > 0; }

    // Currencies

    int64_t Gold() const { return gold; }
    void SetGold(int64_t value);
    int64_t Jewel() const { return jewel; }
    void SetJewel(int64_t value);
    int64_t Rcoin() const { return rcoin; }
    void SetRcoin(int64_t value);

    /// False, after offering the store, when the gold or the jewels do not cover the amount. Deducts nothing.
    bool CheckCharge(SortID kind, uint32_t amount) const;

    // Energy

    int32_t Energy() const { return energy.points; }
    int32_t ChargeEnergyMax() const { return chargeEnergyMax; }
    bool IsFullEnergy() const { return energy.points >= chargeEnergyMax; }

    /// When the next point is due; 0 while the clock is stopped. Reading it is what grants the points due by now.
    int64_t EnergyTime();

    /// When the energy reaches the cap; 0 while the clock is stopped.
    int64_t EnergyFullTime();

    /// Takes a reply's "energy" and "energyTime".
    void SetEnergy(int32_t points, int64_t energyTime);

    /// Reads the energy from the server. Calls back only on success.
    void EnergySync(Action onSyncDone);

    // Free rewards for adverts: when the next may be taken, how many were, and when that count returns to 0

    int64_t FreeCardpackTime() const { return freeCardpack.time; }
    int32_t FreeCardpackCnt() const { return freeCardpack.count; }
    int64_t FreeCardpackResetTime() const { return freeCardpack.resetTime; }
    void SetFreeCardpack(int64_t time, int32_t count, int64_t resetTime);

    int64_t FreeGachaTime() const { return freeGacha.time; }
    int32_t FreeGachaCnt() const { return freeGacha.count; }
    int64_t FreeGachaResetTime() const { return freeGacha.resetTime; }
    void SetFreeGacha(int64_t time, int32_t count, int64_t resetTime);

    // Battle items. The four records stay where they are until shutdown.

    std::span<EncExpItem, EXP_ITEM_COUNT> MyExpItems() { return expItems; }
    EncExpItem& GetExpItem(ExpItemType type) { return expItems.at(static_cast<size_t>(type)); }

    /// Spends one, if the item is selected and owned. While a guide plays it succeeds without spending.
    bool UseExpItem(ExpItemType type);

    /// False when a selected item has run out.
    bool UsableExpItems() const;

    /// Reads the items from the preferences. When there is no readable copy they are all empty and the answer is false.
    bool LoadMyExpItem();
    void SaveMyExpItem() const;

    /// Reports the energy and the items of the casts since the last report. After a refusal the used
    /// counts go out again with the next report.
    void SyncUsingExpItem(Action onSync = {}, Action onRefused = {});

    /// Runs `then` at once, or when the reports of casts that are under way have been answered. The server takes the
    /// end of a fight only after the cast that began it.
    void AfterCastsReported(Action then);

    /// Takes the server's counts, in the order of ExpItemType, and saves the items.
    void SyncExpItemCount(const std::array<int32_t, EXP_ITEM_COUNT>& counts);

    /// One tick's damage by the equipped gear. Whether it is critical is for the fever gauge to say.
    float Damage(FishSortType fishType, float fishStrength) const;

    Signal<int64_t> OnGold;
    Signal<int64_t> OnJewel;
    Signal<int64_t> OnRcoin;
    Signal<int32_t> OnEnergy;
    Signal<int64_t> OnEnergyTime;
    Signal<int32_t> OnChargeEnergyMax;
    Signal<float> OnXp;        ///< With xpGaugeValue.
    Signal<int32_t> OnLevel;   ///< Only when it has changed.
    Signal<uint8_t> OnProfile; ///< With the picture's number.
    Signal<> OnExpItem;        ///< The server's counts have come.

    /// The reset time has come, and the count is 0 again.
    Signal<> OnFreeCardpackReset;
    Signal<> OnFreeGachaReset;

private:
    struct FreeReward {
        int64_t time = 0;
        int32_t count = 0;
        int64_t resetTime = 0;
    };

    void SetLevel(const GameInfo& info);
    void SetChargeEnergyMax(int32_t value);
    void StartEnergyClock();
    void OnEnergySync(const Reply& reply);
    void OnSyncUsingExpItem(const Reply& reply);

    uint8_t profileType = 0;
    uint8_t profileID = 0;
    int16_t level = 0;
    int64_t nowXp = 0;
    int64_t maxXp = 0;
    int32_t levelupReward = 0;
    int64_t gold = 0;
    int64_t jewel = 0;
    int64_t rcoin = 0;
    Rules::Energy energy;
    int32_t chargeEnergyMax = 0;
    FreeReward freeCardpack;
    FreeReward freeGacha;
    std::array<EncExpItem, EXP_ITEM_COUNT> expItems{EncExpItem(ExpItemType::WEIGHT), EncExpItem(ExpItemType::BITE),
                                                    EncExpItem(ExpItemType::BIG), EncExpItem(ExpItemType::POINT)};
    Action onEnergySyncDone;
    Action onExpItemSync;
    int castReportsOut = 0;
    std::vector<Action> afterCastsReported;
};

} // namespace tw
