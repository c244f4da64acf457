#pragma once

#include "core/kinds/Grades.h"
#include "core/kinds/SortID.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class OptionInfoListItem;
class ToggleObject;

/// The table of the options that rods or lines can have, with one grade's column highlighted.
class GearOptionInfoPopup : public StackedPopup {
public:
    static void Declare(Binder<GearOptionInfoPopup>& bind);
    static void Create(SortID kind, GearGradeType grade);

private:
    void Init(SortID kind, GearGradeType grade);
    void InitOptionInfo(SortID kind);

    Ref<Node> rodTitleGO;
    Ref<Node> lineTitleGO;
    Ref<ToggleObject> focusToggle;
    Ref<Node> optionTable;
    Ref<OptionInfoListItem> rowTemplate;
    std::vector<Ref<OptionInfoListItem>> optionInfoList;
};

} // namespace tw
