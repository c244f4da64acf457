/*
 * Gathers the range of values for each kind of option from the option table and shows one kind per
 * row. Collect keeps one entry per kind and feeds each matching table row to SetValue, which
 * widens the range of its grade.
 */
#include "gear/rows/OptionInfoListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "ui/widgets/FixedText.h"

namespace tw {

std::vector<OptionRatioData> OptionRatioData::Collect(SortID kind)
{
    std::vector<OptionRatioData> ranges;
    for (const ServerOptionData& option : GameManager::ServerGD().OptionData) {
        if (option.SID() != kind) continue;
        auto range = std::ranges::find(ranges, option.Type(), &OptionRatioData::optionType);
        // Inserting may move the vector's storage, so the iterator is taken anew from insert.
        if (range == ranges.end()) range = ranges.insert(range, {.optionType = option.Type()});
        range->SetValue(option.Grade, option.OptionVal);
    }
    return ranges;
}

void OptionRatioData::SetValue(int grade, int value)
{
    if (grade >= GEAR_GRADE_COUNT) return;
    // A minimum of 0 means no value yet: 5, 3 and 8 in turn give minimums 5, 3, 3 and maximums 5,
    // 5, 8.
    min[grade] = min[grade] == 0 ? value : std::min(min[grade], value);
    max[grade] = std::max(max[grade], value);
}

TW_BEHAVIOUR(OptionInfoListItem, OptionKindItem)
{
    TW_FIELDS(textList);
}

void OptionInfoListItem::Set(GearOption type, const OptionRatioData::ByGrade& min, const OptionRatioData::ByGrade& max)
{
    ShowKind(type);
    for (size_t grade = 0; grade < textList.size(); ++grade) textList[grade]->SetText(min.at(grade), max.at(grade));
}

} // namespace tw
