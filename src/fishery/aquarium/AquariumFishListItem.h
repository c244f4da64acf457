#pragma once

#include "ui/lists/FishListItem.h"

namespace tw {

class FishRecord;
class ModelView;
struct AquariumFishData;

/// A kept fish in the aquarium's grid. The fish that swims in the tank goes when this does.
class AquariumFishListItem : public FishListItem {
public:
    static void Declare(Binder<AquariumFishListItem>& bind);

    void Set(const AquariumFishData& fish, std::function<void(ListItem&)> onEvent);
    void SetFishModel(Node& swimmer) { fishModel = &swimmer; }
    void SetFocusing(bool focused) { focusedGO->SetActive(focused); }
    void SetLocked(bool locked);

private:
    void OnDestroy() override;
    void OnSelected() { OnClick(); }

    Ref<Text> starText;
    Ref<Node> lockedGO;
    Ref<Node> unlockedGO;
    Ref<Node> focusedGO;
    Ref<Node> fishModel;
};

/// The focused fish at large, with its catch record and the button that sells it.
class DetailFishListItem : public FishListItem {
public:
    static void Declare(Binder<DetailFishListItem>& bind);

    /// Shows the fish, unless the one before is still being sold.
    void Set(const AquariumFishData& fish);
    void SetLocked(bool locked);

private:
    void ShowModel();
    void OnClickSell();

    Ref<FishRecord> fishRecord;
    Ref<Node> lockedGO;
    Ref<Node> unlockedGO;
    Ref<Node> blockingSellGO;
    Ref<ModelView> model3D;
    bool Updatable = true;
};

} // namespace tw
