#pragma once

#include "core/kinds/Grades.h"
#include "core/kinds/Quests.h"
#include "core/kinds/SortID.h"
#include "foundation/Localization.h"

namespace tw {

/// The names of things and the written forms of their figures, in the current language; reach them through UIManager.
struct UITexts {
    static std::string FisheryTitle(int fisheryID);

    /// As "3. Emerald River".
    static std::string FisheryTitleWithIndex(int fisheryID);
    static std::string FishTitle(int fishID);
    static std::string FishType(FishSortType type);
    static std::string ItemTitle(SortID kind);

    template <class... Args>
    static std::string QuestContent(QuestTypeID type, const Args&... args)
    {
        return Format(Localization::Get("questtype" + std::to_string(int(type))), args...);
    }

    static std::string CardpackTitle(SortID kind);
    static std::string CardpackGrade(SortID kind);

    static std::string WeightUnit();
    static std::string PointUnit() { return "P"; }

    /// A weight in kilograms, in the player's unit and to three decimals.
    static double GetWeightValue(double weight);
    static std::string FishWeight(double weight);
    static std::string FishPoint(int64_t point);
};

} // namespace tw
