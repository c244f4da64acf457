/*
 * Fills a table with the smallest and largest value of each option for one kind of gear, and shows
 * the title for that kind. The grade only picks the highlight; it does not filter the rows.
 */
#include "gear/workshop/GearOptionInfoPopup.h"

#include "engine/markup/Binder.h"
#include "gear/rows/OptionInfoListItem.h"
#include "ui/lists/Rows.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(GearOptionInfoPopup, StackedPopup)
{
    TW_FIELDS(rodTitleGO, lineTitleGO, focusToggle, optionTable, rowTemplate);
}

void GearOptionInfoPopup::Create(SortID kind, GearGradeType grade)
{
    Build<GearOptionInfoPopup>("GearOptionInfoPopup").Init(kind, grade);
}

void GearOptionInfoPopup::Init(SortID kind, GearGradeType grade)
{
    Open();
    InitOptionInfo(kind);
    // The grade's numeric value is the index of the highlight, so the order of the grades must
    // match the order of the toggle's objects.
    focusToggle->SetToggleObject(int(grade));
}

void GearOptionInfoPopup::InitOptionInfo(SortID kind)
{
    rodTitleGO->SetActive(kind == SortID::ROD);
    lineTitleGO->SetActive(kind == SortID::LINE);

    const std::vector<OptionRatioData> ratioDatas = OptionRatioData::Collect(kind);
    // Rows and data are matched by position: row 0 shows ratioDatas[0], and so on.
    const auto rows = ShowRows(optionInfoList, ratioDatas.size(), *optionTable, *rowTemplate);
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->Set(ratioDatas[i].optionType, ratioDatas[i].min, ratioDatas[i].max);
}

} // namespace tw
