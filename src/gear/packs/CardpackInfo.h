#pragma once

#include "core/kinds/SortID.h"
#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace tw {

class Image;
class Text;

/// Draws the face of a card pack. Its template is `<CardpackFace/>`.
class CardpackInfo : public Behaviour {
public:
    static void Declare(Binder<CardpackInfo>& bind);

    CardpackInfo();

    /// `fisheryID` may be ANY_FISHERY. The bait and its amount show only on a banner's pack, the amount from 1 up.
    void Set(SortID sortID, uint16_t fisheryID, uint16_t baitID, int baitAmount);

    /// The place of a kind of pack in the colour tables.
    static int ColorIndex(SortID sortID);

private:
    void ShowColors(int index);
    void ShowEmblem(SortID sortID);
    void ShowFishery(SortID sortID, uint16_t fisheryID);
    void ShowBait(uint16_t baitID, int baitAmount);

    std::vector<Color> base_color;
    std::vector<Color> lid_color;
    std::vector<Color> item_color;
    std::vector<Color> pattern_color;
    std::vector<Color> light_color;
    /// They shade the base from top to bottom.
    std::vector<Color> gradient_color1;
    std::vector<Color> gradient_color2;

    Ref<Image> cardBase;
    Ref<Image> cardLid;
    Ref<Image> cardTop;
    Ref<Image> cardBottom;
    Ref<Image> cardPattern;
    Ref<Image> cardLight;
    Ref<Text> gradeText;
    Ref<Text> typeText;

    Ref<Node> bodyWithMapGO;
    Ref<Image> mapIcon;
    Ref<Image> gearIcon;
    Ref<Text> mapText;
    Ref<Image> baitIcon;
    Ref<Node> baitAmountGO;
    Ref<Text> baitAmountText;

    Ref<Node> bodyWithoutMapGO;
    Ref<Image> itemIcon;
    Ref<Node> titleLogo;
    Ref<Node> festaLogo;
};

} // namespace tw
