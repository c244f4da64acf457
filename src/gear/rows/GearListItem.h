#pragma once

#include "core/kinds/Grades.h"
#include "ui/lists/ListItem.h"

namespace tw {

class EncUpgradableEquipment;
class FixedText;
class GearOptionInfo;
class Image;
class Text;
class ToggleObject;

/// The base of the rows that show one rod or line. A template may leave out any part.
class GearListItem : public ListItem {
public:
    static void Declare(Binder<GearListItem>& bind);

    /// `onEvent` replaces the listener of an earlier call.
    void Set(const EncUpgradableEquipment& gear, std::function<void(ListItem&)> onEvent);
    virtual void Set(const EncUpgradableEquipment& gear);

    /// The strength that it shows.
    uint32_t StatsValue() const { return statsValue; }

protected:
    /// Shows the picture, grade and strength of the rod or line that `sortid` and `id` name.
    void ShowMake(GearGradeType grade, uint32_t strength);

    Ref<Image> gradeIcon;
    Ref<Image> icon;
    Ref<Image> statsIcon;
    Ref<Text> nameText;
    Ref<FixedText> levelText;
    Ref<Text> statsValueText;
    Ref<Text> statsTitleText;
    Ref<GearOptionInfo> gearOptionInfo;

private:
    /// A backdrop for each grade.
    Ref<ToggleObject> gradeBackdrop;
    uint32_t statsValue = 0;
};

} // namespace tw
