#pragma once

#include "core/kinds/Grades.h"
#include "ui/lists/ListItem.h"

namespace tw {

class Image;
class Text;
class ToggleObject;

/// A row that shows one fish: its picture, name, price and rarity. A template may leave out any of them.
class FishListItem : public ListItem {
public:
    static void Declare(Binder<FishListItem>& bind);

    void Set(uint64_t fishIdx, uint16_t fishId, FishSortType type, int32_t gold);
    void Set(uint16_t fishId, FishSortType type);

    FishSortType FishType() const { return fishType; }

private:
    Ref<Image> fishIcon;
    Ref<Text> fishName;
    Ref<Text> price;
    Ref<ToggleObject> fishTypeTag;
    FishSortType fishType = FishSortType::COMMON;
};

} // namespace tw
