#pragma once

#include "core/kinds/Grades.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tw {

/// What a journey has taken at one fishery: a row of the printed table.
class Logbook {
public:
    static void PrintHeader();

    /// For the fishery at which the player has arrived on that day, after that much play.
    Logbook(int day, int64_t playedMs);

    /// `seconds` is none for a fish that got away.
    void NoteFight(uint16_t questID, FishSortType rarity, std::optional<float> seconds);

    bool AnyLanded() const;
    int CastsForThisQuest() const { return quest.casts; }

    /// With the player's quest, gear and purse as they are now.
    void Print() const;

private:
    struct Fights {
        int count = 0;
        std::vector<float> landingTimes;
    };
    struct QuestEffort {
        uint16_t questID = 0;
        int casts = 0;
    };

    int day;
    int64_t playedMs;
    int level;
    std::array<Fights, FISH_SORT_COUNT> fights;
    QuestEffort quest;
    QuestEffort longestQuest;
};

} // namespace tw
