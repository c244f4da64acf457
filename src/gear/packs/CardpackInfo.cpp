/*
 * Turns a kind of pack into the look of its face: colours, grade, type and one of two bodies. Set
 * first maps the kind to a row of the colour table, which the constructor has split into one
 * vector for each part of the face. It then shows the body with a fishery or, for ANY_FISHERY, the
 * one with an emblem. The bait is drawn last, and only on banner packs that name a fishery.
 */
#include "gear/packs/CardpackInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"

namespace tw {

namespace {

/// As 0xRRGGBBAA.
struct FaceColors {
    uint32_t base, lid, item, pattern, light, gradient1, gradient2;
};

// The order of the rows matters, as ColorIndex computes a position in it: 0 to 2 are the sizes, 3
// to 6 the rarities and 7 to 11 the festas. A row put in between shifts all that follow, and the
// two FIRST constants with them.
constexpr FaceColors FACE_COLORS[] = {
    {0xA25532FF, 0xA25532FF, 0x8A401EFF, 0x5C0D00C8, 0xFFFFFF72, 0xFFFFFFFF, 0xFFFFFFFF}, // Normal
    {0x1D9BFFFF, 0x1D9BFFFF, 0x008FFFFF, 0x002EFFC8, 0xFFFFFFC5, 0xFFFFFFFF, 0xFFFFFFFF}, // Big
    {0xD40035FF, 0xD40035FF, 0xD70036FF, 0x800200C8, 0xFFFFFF80, 0xFFFFFFFF, 0xFFFFFFFF}, // Grand
    {0xFFFFFFFF, 0xFFFFFFFF, 0xD2D2D2FF, 0xB3B3B3C8, 0xFFFFFF3C, 0xFFFFFFFF, 0xFFFFFFFF}, // Common
    {0x00C320FF, 0x00C320FF, 0x08D700FF, 0x007608C8, 0xFFFFFF7B, 0xFFFFFFFF, 0xFFFFFFFF}, // Rare
    {0xC52DFFFF, 0xC52DFFFF, 0xB900FFFF, 0x650072C8, 0xFFFFFFA0, 0xFFFFFFFF, 0xFFFFFFFF}, // Unique
    {0xFFBF00FF, 0xFFBF00FF, 0xFFCB00FF, 0xA65800C8, 0xFFFFFF95, 0xFFFFFFFF, 0xFFFFFFFF}, // Legend
    {0xFFFFFFFF, 0x4FFFB6FF, 0x00000000, 0x009C5BC8, 0xFFFFFF95, 0x4FFFB6FF, 0x008BFFFF}, // Festa 1
    {0xFFFFFFFF, 0x51E224FF, 0x00000000, 0x006A10C8, 0xFFFFFFC5, 0x51E224FF, 0xA200A8FF}, // Festa 2
    {0xFFFFFFFF, 0xFFF945FF, 0x00000000, 0xE77A00C8, 0xFFFFFF95, 0xFFF945FF, 0xFF6764FF}, // Festa 3
    {0xFFFFFFFF, 0x0068FFFF, 0x00000000, 0x002EFFC8, 0xFFFFFFC5, 0x0068FFFF, 0xFFCE00FF}, // Festa 4
    {0xFFFFFFFF, 0x99E8FFFF, 0x00000000, 0x1CAEFFC8, 0xFFFFFF95, 0x99E8FFFF, 0xF38BFFFF}, // Festa 5
};
constexpr int FIRST_RARITY_INDEX = 3;
constexpr int FIRST_FESTA_INDEX = 7;

/// The kinds below this one are gifts, which all look like a normal pack.
constexpr int FIRST_GRADED_KIND = 60;

// Takes one column out of the rows and splits each value into colour and opacity. 0x5C0D00C8
// becomes the colour 0x5C0D00 with opacity 200 / 255, about 0.78. Every table gets one entry for
// each row, so an index that fits one fits all seven.
std::vector<Color> ColorTable(uint32_t FaceColors::* part)
{
    std::vector<Color> table;
    for (const FaceColors& face : FACE_COLORS)
        table.push_back(Color::FromHex(face.*part >> 8, float(face.*part & 0xFF) / 255));
    return table;
}

bool IsBannerPack(SortID kind)
{
    return IsBetween(kind, SortID::BANNER_BAIT_COMMON, SortID::BANNER_BAIT_LEGEND);
}

bool IsFestaPack(SortID kind)
{
    return IsBetween(kind, SortID::EVENT_BAIT_1, SortID::EVENT_BAIT_5);
}

} // namespace

TW_BEHAVIOUR(CardpackInfo, Behaviour)
{
    TW_FIELDS(base_color, lid_color, item_color, pattern_color, light_color, gradient_color1, gradient_color2);
    TW_FIELDS(cardBase, cardLid, cardTop, cardBottom, cardPattern, cardLight, gradeText, typeText);
    TW_FIELDS(bodyWithMapGO, mapIcon, gearIcon, mapText, baitIcon, baitAmountGO, baitAmountText);
    TW_FIELDS(bodyWithoutMapGO, itemIcon, titleLogo, festaLogo);
}

CardpackInfo::CardpackInfo()
    : base_color(ColorTable(&FaceColors::base)), lid_color(ColorTable(&FaceColors::lid)),
      item_color(ColorTable(&FaceColors::item)), pattern_color(ColorTable(&FaceColors::pattern)),
      light_color(ColorTable(&FaceColors::light)), gradient_color1(ColorTable(&FaceColors::gradient1)),
      gradient_color2(ColorTable(&FaceColors::gradient2))
{}

int CardpackInfo::ColorIndex(SortID sortID)
{
    if (int(sortID) < FIRST_GRADED_KIND) return 0;
    // The last decimal digit of a kind counts from 1 within its group. A banner kind ending in 2
    // gives 3 + 2 - 1 = 4, the Rare row, and a festa kind ending in 5 gives 7 + 5 - 1 = 11, the
    // last row.
    const int first = IsBannerPack(sortID) ? FIRST_RARITY_INDEX : IsFestaPack(sortID) ? FIRST_FESTA_INDEX : 0;
    // A graded kind outside both groups that ends in 0 would give -1, so it is raised to the first
    // row.
    return std::max(0, first + int(sortID) % 10 - 1);
}

void CardpackInfo::Set(SortID sortID, uint16_t fisheryID, uint16_t baitID, int baitAmount)
{
    ShowColors(ColorIndex(sortID));
    gradeText->SetText(UIManager::CardpackGrade(sortID));
    typeText->SetText(UIManager::ItemTitle(UIManager::CheckCardpackType(sortID)));

    const bool hasFishery = fisheryID != ANY_FISHERY;
    bodyWithMapGO->SetActive(hasFishery);
    bodyWithoutMapGO->SetActive(!hasFishery);
    // Leaves here even for a banner pack, so without a fishery no bait is drawn.
    if (!hasFishery) return ShowEmblem(sortID);
    ShowFishery(sortID, fisheryID);
    if (IsBannerPack(sortID)) ShowBait(baitID, baitAmount);
}

void CardpackInfo::ShowColors(int index)
{
    const Color base = base_color.at(index);
    // In each row of the table the base or both gradient colours are white. The festa faces thus
    // take their shading from the gradient, and the others show their plain base colour.
    cardBase->SetGradient({base * gradient_color1.at(index), base * gradient_color2.at(index)});
    cardLid->SetColor(lid_color.at(index));
    // The festa rows hold an item colour with zero opacity, which makes the top and bottom parts
    // invisible.
    cardTop->SetColor(item_color.at(index));
    cardBottom->SetColor(item_color.at(index));
    cardPattern->SetColor(pattern_color.at(index));
    cardLight->SetColor(light_color.at(index));
}

void CardpackInfo::ShowEmblem(SortID sortID)
{
    const bool isFesta = IsFestaPack(sortID);
    mapText->SetText("");
    festaLogo->SetActive(isFesta);
    titleLogo->SetActive(!isFesta);
    itemIcon->SetActive(!isFesta);
    // A festa pack shows its own logo, so the hidden icon needs no sprite.
    if (!isFesta) itemIcon->SetSprite(UIManager::CardpackIconName(sortID));
}

void CardpackInfo::ShowFishery(SortID sortID, uint16_t fisheryID)
{
    mapText->SetText(UIManager::FisheryTitle(fisheryID));
    mapIcon->SetSprite(UIManager::CardpackMapIconName(fisheryID));
    // Hidden for every pack at first. ShowBait turns it on again, so it has to run after this
    // method.
    baitIcon->SetActive(false);
    gearIcon->SetActive(!IsBannerPack(sortID));
    if (gearIcon->ActiveSelf()) gearIcon->SetSprite(UIManager::CardpackGearIconName(sortID, fisheryID));
}

void CardpackInfo::ShowBait(uint16_t baitID, int baitAmount)
{
    const ServerBaitData* bait = GameManager::ServerGD().GetBaitDataByID(baitID);
    // An unknown bait, or one without a fish, leaves the icon hidden as ShowFishery set it.
    if (!bait || bait->FishID == 0) return;
    baitIcon->SetActive(true);
    baitIcon->SetSprite(UIManager::FishIconName(bait->FishID));
    // An amount of 0, which the opening popup passes, hides the amount.
    baitAmountGO->SetActive(baitAmount >= 1);
    WritePart(baitAmountText, baitAmount);
}

} // namespace tw
