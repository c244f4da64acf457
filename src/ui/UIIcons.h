#pragma once

#include "core/kinds/Grades.h"
#include "core/kinds/Quests.h"
#include "core/kinds/SortID.h"
#include "engine/paint/Sprite.h"

#include <string>

namespace tw {

class Image;

/// The naming rules of the sprites; reach them through UIManager. A value without an icon gives the empty name, and an
/// unknown name the empty sprite.
struct UIIcons {
    static constexpr int profileCount = 24;

    static Sprite GetSpriteWithUIAtlas(std::string_view spriteName) { return Sprite::Find(spriteName); }
    static Sprite GetSpriteWithFishAtlas(uint16_t fishID) { return Sprite::Find(FishIconName(fishID)); }

    /// The plain flag for a country that has none of its own.
    static Sprite GetSpriteWithFlagAtlaas(std::string_view spriteName);

    /// Shows the picture of a reward or an owned thing, untinted.
    static void SetIcon(Image& image, SortID kind, uint16_t itemID);

    /// ROD, LINE or BAIT for the packs that hold such gear and for the gear itself; otherwise NONE.
    static SortID CheckCardpackType(SortID kind);

    static std::string CurrencyIconName(SortID kind);
    static std::string GradeIconName(GearGradeType grade);
    static std::string QuestIconName(QuestTypeID type);
    static std::string OptionIconName(GearOption option);
    static std::string TierIconName(int tier);
    static std::string ExpItemIconName(ExpItemType type);
    static std::string ExpItemIconName(SortID kind) { return ExpItemIconName(ToExpItemType(kind)); }
    static std::string CardpackIconName(SortID kind);
    static std::string CardpackGearIconName(SortID kind, int fisheryID);
    static std::string CardpackMapIconName(int fisheryID);
    static std::string FisheryIconName(int id);
    static std::string RodIconName(int id);
    static std::string LineIconName(int id);
    static std::string FishIconName(int id);
    static std::string FishTypeIconName(FishSortType type);
    static std::string FlagIconName(std::string_view countryCode);

    /// Picture 0 for one that this version of the game lacks.
    static std::string ProfileIconName(int id);
    static std::string StoreIconName(SortID kind, int productID);
    static std::string GetRewardIconName(SortID kind);
};

} // namespace tw
