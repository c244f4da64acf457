/*
 * Applies server replies to the player's totals and signals each change to listeners. Energy is
 * computed on demand, not by a ticking timer: EnergyTime grants whatever points have come due, and
 * StartEnergyClock sets a due time when the energy is below the cap and no clock runs. The clock
 * needs both the cap and the charge period, so it is tried again when either arrives. The free
 * advert rewards do use timers, which return their counts to 0.
 */
#include "player/user/UserData.h"

#include "data/GameManager.h"
#include "foundation/TimerManager.h"
#include "foundation/UtcTime.h"
#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"

namespace tw {
namespace {

int32_t ChargeSeconds()
{
    return GameManager::Constants().EnergyChargeSec;
}

void ArmReset(TimerIDs id, int64_t resetTime, Action onReset)
{
    TimerManager* timers = TimerManager::Instance();
    // A reset time that has already passed, such as 0, arms nothing.
    if (timers && UtcTime::NowMillis() < resetTime) timers->SetTimer(id, resetTime, std::move(onReset));
}

} // namespace

UserData::UserData()
{
    // The login brings the energy before the constants bring its period.
    GameManager::OnConstants().Connect(this, &UserData::StartEnergyClock);
}

void UserData::SetGameInfo(const GameInfo& info, GameInfoID groups)
{
    if (HasGroup(groups, GameInfoID::CURRENCY)) {
        SetGold(info.userGold);
        SetJewel(info.userJewel);
    }
    if (HasGroup(groups, GameInfoID::ENERGY)) SetEnergy(info.energy, info.energyTime);
    if (HasGroup(groups, GameInfoID::LEVEL)) SetLevel(info);
    if (HasGroup(groups, GameInfoID::EXPITEM))
        SyncExpItemCount({info.weightItem, info.ratioItem, info.luckItem, info.sonarItem});
}

void UserData::SetProfileID(uint8_t value)
{
    profileID = value;
    OnProfile(value);
}

void UserData::SetLevel(const GameInfo& info)
{
    // The level is stored before the signal, but the experience is not yet updated; listeners get
    // that from OnXp.
    if (std::exchange(level, info.userLV) != info.userLV) OnLevel(level);
    maxXp = info.userNextEXP;
    nowXp = info.userEXP;
    OnXp(xpGaugeValue());
    SetChargeEnergyMax(info.chargeEnergyMax);
}

float UserData::xpGaugeValue() const
{
    return maxXp == 0 ? 0 : static_cast<float>(nowXp) / static_cast<float>(maxXp);
}

void UserData::SetGold(int64_t value)
{
    gold = value;
    OnGold(value);
}

void UserData::SetJewel(int64_t value)
{
    jewel = value;
    OnJewel(value);
}

void UserData::SetRcoin(int64_t value)
{
    rcoin = value;
    OnRcoin(value);
}

bool UserData::CheckCharge(SortID kind, uint32_t amount) const
{
    // An exact balance is enough: 100 gold covers 100. Kinds other than gold and jewels always
    // pass.
    const bool isShort = (kind == SortID::GOLD && gold < amount) || (kind == SortID::JEWEL && jewel < amount);
    if (isShort) Store::ShowAskBuyCurrency(kind);
    return !isShort;
}

int64_t UserData::EnergyTime()
{
    const Rules::Energy charged =
        Rules::RegenerateEnergy(energy, chargeEnergyMax, ChargeSeconds(), UtcTime::NowMillis());
    // Stored and signalled only on a change, so repeated reads stay silent. A listener that calls
    // back into this method finds the new due time.
    if (charged != energy) SetEnergy(charged.points, charged.dueTime);
    return energy.dueTime;
}

int64_t UserData::EnergyFullTime()
{
    // EnergyTime runs first because it grants the points already due, and the full time must be
    // worked out from the updated energy.
    return EnergyTime() > 0 ? Rules::EnergyFullTime(energy, chargeEnergyMax, ChargeSeconds()) : 0;
}

void UserData::SetEnergy(int32_t points, int64_t energyTime)
{
    // Both are stored before anybody hears: a listener that read the old time would be granted its points again.
    energy = {points, energyTime};
    OnEnergy(energy.points);
    OnEnergyTime(energy.dueTime);
}

void UserData::SetChargeEnergyMax(int32_t value)
{
    chargeEnergyMax = value;
    // A higher cap can make full energy incomplete: 20 points under a cap raised from 20 to 25
    // need a clock again.
    StartEnergyClock();
    OnChargeEnergyMax(value);
}

void UserData::StartEnergyClock()
{
    // Without a charge period there is nothing to compute with yet; the constants signal runs this
    // again.
    if (ChargeSeconds() == 0 || IsFullEnergy()) return;

    // The points that were due may have filled it.
    if (EnergyTime() != 0 || IsFullEnergy()) return;
    // The first point is due one whole period from now: a period of 300 s gives a due time 300000
    // ms ahead.
    energy.dueTime = UtcTime::NowMillis() + ChargeSeconds() * MILLIS_PER_SECOND;
    OnEnergyTime(energy.dueTime);
}

void UserData::EnergySync(Action onSyncDone)
{
    onEnergySyncDone = std::move(onSyncDone);
    NetworkManager::Instance()->SendOnlyHeader(
        Packet::ENERGY_SYNC, [this](const Reply& reply) { OnEnergySync(reply); }, Blocking::NO);
}

void UserData::OnEnergySync(const Reply& reply)
{
    if (!reply.Ok()) return;
    const auto info = reply.json.As<GameInfo>();
    // The server clock is set before the energy, because due times are compared with it.
    UtcTime::SetServerTime(reply.json.Get<int64_t>("serverTime"));
    SetEnergy(info.energy, info.energyTime);
    SetChargeEnergyMax(info.chargeEnergyMax);
    CallOnce(onEnergySyncDone);
}

void UserData::SetFreeCardpack(int64_t time, int32_t count, int64_t resetTime)
{
    freeCardpack = {time, count, resetTime};
    ArmReset(TimerIDs::FREE_CARDPACK, resetTime, [this] {
        // Cleared before the signal, so listeners read 0.
        freeCardpack.count = 0;
        OnFreeCardpackReset();
    });
}

void UserData::SetFreeGacha(int64_t time, int32_t count, int64_t resetTime)
{
    freeGacha = {time, count, resetTime};
    ArmReset(TimerIDs::FREE_GACHA, resetTime, [this] {
        freeGacha.count = 0;
        OnFreeGachaReset();
    });
}

float UserData::Damage(FishSortType fishType, float fishStrength) const
{
    return Inventory::Instance().GearDamage(fishType, fishStrength);
}

} // namespace tw
