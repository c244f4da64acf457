#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class AniController;
class Image;
class Text;
struct AquariumData;

/// Sells the next size of a fishery's tank, one after another until it is the largest.
class AquariumExpandPopup : public AnimatedPopup {
public:
    static void Declare(Binder<AquariumExpandPopup>& bind);

    static void Create(uint16_t fisheryId);

    void OnTop() override;

    /// Not during an expansion, whose end the screens behind must hear of.
    void Close() override;

private:
    void Init(uint16_t fisheryId);
    AquariumData Tank() const;
    void SetExpandInfo();
    bool CheckCost(bool askBuy);
    void OnClickExpand();
    void OnUpdateExpand();
    void OnCompleteExpand();

    Ref<Text> nowSizeText;
    Ref<Text> expandSizeText;
    Ref<Image> costIcon;
    Ref<Text> costText;

    /// The price and the button, which a tank of the largest size lacks.
    Ref<Node> offerGO;
    Ref<AniController> aniController;

    uint16_t fisheryID = 0;
    int32_t expandSize = 0;
    bool expanding = false;
};

} // namespace tw
