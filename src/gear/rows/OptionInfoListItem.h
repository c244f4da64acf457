#pragma once

#include "core/kinds/SortID.h"
#include "gear/rows/OptionListItem.h"

namespace tw {

/// The lowest and the highest value that one kind of option takes at each grade; 0 where it has none.
struct OptionRatioData {
    using ByGrade = std::array<int, GEAR_GRADE_COUNT>;

    /// For rods or for lines, in the order in which the kinds first occur in the option table.
    static std::vector<OptionRatioData> Collect(SortID kind);

    /// Widens that grade's range. A grade that the game does not know is ignored.
    void SetValue(int grade, int value);

    GearOption optionType{};
    ByGrade min{};
    ByGrade max{};
};

/// One line of a table of option values: the kind, and its range at each grade.
class OptionInfoListItem : public OptionKindItem {
public:
    static void Declare(Binder<OptionInfoListItem>& bind);

    void Set(GearOption type, const OptionRatioData::ByGrade& min, const OptionRatioData::ByGrade& max);

private:
    std::vector<Ref<FixedText>> textList;
};

} // namespace tw
