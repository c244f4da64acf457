#pragma once

#include "engine/base/Color.h"
#include "ui/lists/ListItem.h"

namespace tw {

class EncInvenBaitEx;
class Image;
class Text;
class ToggleObject;
struct ServerBaitData;

/// The base of the rows that show one bait: a fish's, with its gauge of pieces, or a fishery's own, with its gauge of
/// stars. A template may leave out any part. A level text with a FixedText on it takes that one's wording.
class BaitListItem : public ListItem {
public:
    static void Declare(Binder<BaitListItem>& bind);

    /// The level of a fishery's own bait at which more stars change nothing.
    static constexpr int TOP_FISHERY_LEVEL = 9;

    virtual void Set(const EncInvenBaitEx& bait);

    /// Only the picture.
    void Set(const ServerBaitData& data);

    /// The picture and the name; an unknown id changes nothing.
    void Set(uint16_t bid);

protected:
    enum class Gauge { FILLING, FULL, TOP_LEVEL };

    void ShowLevel(int level);
    void ShowPieces(int32_t amount, int32_t needed);
    void ShowFill(float share, Gauge state);

    Ref<ToggleObject> fishTypeTag;
    Ref<Node> mapGo;
    Ref<Image> mapIcon;
    Ref<Node> fishGo;
    Ref<Image> fishIcon;
    Ref<Text> nameText;
    Ref<Image> fillGage;
    Ref<Node> reddotGO;

private:
    void ShowPicture(uint16_t fishID, uint16_t fisheryID);
    void ShowFishBait(const EncInvenBaitEx& bait);
    void ShowFisheryBait(const EncInvenBaitEx& bait);
    void ShowStars(int level, int total);

    /// In the order of Gauge.
    std::vector<Color> gage_color{Color::FromHex(0x00DEFF), Color::FromHex(0xFFBA00), Color::FromHex(0xB43C00)};
    Ref<Text> mapLevelText;
    Ref<Text> fishLevelText;
    Ref<Text> mapStarText;
    Ref<Text> mapStarGageText;
    Ref<Image> mapStarGage;
    Ref<Text> upgradeGageText;
    Ref<Node> levelGo;
    Ref<Node> disabledGO;
};

} // namespace tw
