#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Text;
class UIDisabler;

/// What helps with this cast: the option totals of the equipment and the selected battle items. The rest is greyed.
class OptionItemInfo : public Behaviour {
public:
    static void Declare(Binder<OptionItemInfo>& bind);

    void Init();

private:
    void OnEnable() override { Init(); }

    /// These two are in the order of GearOption.
    std::vector<Ref<Text>> optionValueText;
    std::vector<Ref<UIDisabler>> optionListGo;

    /// In the order of ExpItemType.
    std::vector<Ref<UIDisabler>> itemListGo;
};

} // namespace tw
