#pragma once

#include "battle/fish/FishStatus.h"
#include "player/CaughtFish.h"

namespace tw {

/// The hooked fish's figures: what the cast drew, and what follows from its species and the equipped gear.
class FishAttribute {
public:
    explicit FishAttribute(const FishStatus& fs);

    /// Derives strength, tension, speed, hit points and price from that species' row; 0 means its own.
    void SetServerData(uint16_t fishID);

    void AddBonusPoint(int32_t value);

    uint16_t FisheryID() const { return status.fisheryID; }
    uint16_t FishID() const { return status.fishID; }
    FishSortType FishType() const { return FishSortType(status.fishType); }
    float Ratio() const { return status.fishRatio; }
    float Weight() const { return status.fishWeight; }
    uint8_t Star() const { return status.fishStar; }

    /// With the combo bonus, once the fight has ended.
    int32_t Point() const { return status.fishPoint; }
    int32_t Bonus() const { return bonus; }
    int32_t MinPoint() const { return status.minPoint; }
    int32_t MaxPoint() const { return status.maxPoint; }

    int32_t Price() const { return price; }
    float STR() const { return str; }

    /// The tension at which the gauge is full.
    uint32_t Tension() const { return tension; }

    /// The distance that it gains in a tick of slack line.
    float EscapeSpeed() const { return fSpd; }

    /// Its full hit points.
    uint32_t HP() const { return hp; }
    void SetHP(uint32_t value) { hp = value; }

    /// Whether it is a fish that the current main quest asks for.
    bool isQuestFish() const;

    CaughtFish Caught() const { return {FisheryID(), FishID(), FishType(), Point(), Weight(), price, Star()}; }

    uint32_t remainHP = 0;

private:
    FishStatus status;
    int32_t price = 0;
    float str = 0;
    uint32_t tension = 0;
    float fSpd = 0;
    uint32_t hp = 0;
    int32_t bonus = 0;
};

} // namespace tw
