#pragma once

#include "core/kinds/Grades.h"
#include "ui/lists/ListItem.h"

namespace tw {

class EncInvenBaitEx;
class FishRecord;
class FixedText;
class Image;
class Text;
class ToggleObject;

/// A row with a fish, its fishery and the player's record for it. A template may leave out any part.
class FishRecordListItem : public ListItem {
public:
    static void Declare(Binder<FishRecordListItem>& bind);

    void Set(const EncInvenBaitEx& bait);
    void SetFishType(FishSortType type);

private:
    Ref<Text> mapName;
    Ref<Image> mapIcon;
    Ref<Text> fishName;
    Ref<Image> fishIcon;
    Ref<ToggleObject> fishTypeTag;
    Ref<FishRecord> pointRecord;
    Ref<FixedText> fishCatchText;
};

} // namespace tw
