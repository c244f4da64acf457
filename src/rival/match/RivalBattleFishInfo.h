#pragma once

#include "player/contest/RivalBattleData.h"
#include "ui/lists/FishListItem.h"

namespace tw {

class FixedText;

/// A target fish of a rival battle, with the player's points on it and, if the template has them, its bait's buttons.
class RivalFishListItem : public FishListItem {
public:
    static void Declare(Binder<RivalFishListItem>& bind);

    void Set(uint16_t fishID, int32_t point);
    void UpdateBtnStatus();

private:
    void OnClickGoFishing();
    void OnclickGoStore();

    Ref<Text> pointText;
    Ref<FixedText> levelText;
    Ref<Node> storeGO;
    Ref<Node> equipGO;
    Ref<Node> equippedGO;
};

/// The three target fish of a rival battle, and the player's total.
class RivalBattleFishInfo : public Behaviour {
public:
    static void Declare(Binder<RivalBattleFishInfo>& bind);

    void Set(const RivalBattleData& data);
    void RefreshBtn();

private:
    Ref<Text> titleText;
    Ref<Text> totalText;
    std::vector<Ref<RivalFishListItem>> fishList;
};

} // namespace tw
