#pragma once

#include "engine/scene/Node.h"

namespace tw {

class ContestRecordListItem;
class FishRecordListItem;

/// The player's records: the best and the most caught fish of each rarity, and the championships.
class UserFishingInfo : public Behaviour {
public:
    static void Declare(Binder<UserFishingInfo>& bind);

private:
    void Awake() override;
    void ShowRecords(int rarity);

    Ref<ContestRecordListItem> contestRecord;

    // In the order of FishSortType.
    std::vector<Ref<FishRecordListItem>> bestPointList;
    std::vector<Ref<FishRecordListItem>> bestCatchList;
};

} // namespace tw
