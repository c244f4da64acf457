/*
 * Turns kinds, grades and ids into sprite names, either by looking up an enum's number in a
 * literal table or by formatting an id into a stem. Entry and ByPackKind serve the public
 * functions, and GetRewardIconName chooses among them by the group that a kind belongs to. SetIcon
 * goes one step further and puts the result on an image.
 */
#include "ui/UIIcons.h"

#include "data/GameManager.h"
#include "engine/ui/Image.h"

#include <fmt/format.h>

namespace tw {

namespace {

using enum SortID;

// The table's order must match the enum's numbers, counted from 0. Out of range gives the empty
// name, also for a negative index, which becomes a huge size_t: for TierIconName, 3 gives
// "ico_tier_silver", while 6 and -1 give "".
template <class Index>
std::string Entry(std::initializer_list<std::string_view> table, Index index)
{
    const auto place = static_cast<size_t>(index);
    return place < table.size() ? std::string(table.begin()[place]) : "";
}

// Packs and the gear itself share one name, because the kind is first reduced to its gear. Without
// `other`, a kind that has no gear gives the empty name.
std::string ByPackKind(SortID kind, std::string_view rod, std::string_view line, std::string_view bait,
                       std::string_view other = {})
{
    const SortID gear = UIIcons::CheckCardpackType(kind);
    return std::string(gear == ROD ? rod : gear == LINE ? line : gear == BAIT ? bait : other);
}

} // namespace

Sprite UIIcons::GetSpriteWithFlagAtlaas(std::string_view spriteName)
{
    const Sprite flag = Sprite::Find(spriteName);
    return flag ? flag : Sprite::Find("FLAG");
}

void UIIcons::SetIcon(Image& image, SortID kind, uint16_t itemID)
{
    // Clears a tint that the image may still have from an earlier use.
    image.SetColor(Color::WHITE);
    if (kind == BAIT) {
        const ServerBaitData* bait = GameManager::ServerGD().GetBaitDataByID(itemID);
        // A bait is shown by its fish. Unknown bait data falls back on fish 0, which FishIconName
        // turns into "fish_ico_all".
        image.SetSprite(FishIconName(bait ? bait->FishID : 0));
    } else {
        image.SetSprite(kind == ROD    ? RodIconName(itemID)
                        : kind == LINE ? LineIconName(itemID)
                                       : GetRewardIconName(kind));
    }
}

SortID UIIcons::CheckCardpackType(SortID kind)
{
    return CardKind(kind);
}

std::string UIIcons::CurrencyIconName(SortID kind)
{
    return Entry({"", "result_ico_gold", "ico_gem", "ico_xp", "ico_energy", "ico_R_Point", "ico_passpoint"}, kind);
}

std::string UIIcons::GradeIconName(GearGradeType grade)
{
    return Entry({"grade_3c", "grade_2b", "grade_1a", "grade_0s"}, grade);
}

std::string UIIcons::QuestIconName(QuestTypeID type)
{
    return Entry({"", "ico_dq_fish_common", "ico_dq_fish_rare", "ico_dq_fish_unique", "ico_dq_fish_legend",
                  "ico_sellall", "ico_aquaadd", "ico_dq_cardpack", "ico_dq_allclear"},
                 type);
}

std::string UIIcons::OptionIconName(GearOption option)
{
    return Entry({"", "ico_ab_lengthup", "ico_ab_Point", "ico_ab_fishlife", "ico_ab_Goldup", "ico_ab_Posbility",
                  "ico_ab_bigfish", "ico_ab_fishspeed", "ico_ab_radar"},
                 option);
}

std::string UIIcons::TierIconName(int tier)
{
    return Entry({"", "ico_tier_iron", "ico_tier_bronze", "ico_tier_silver", "ico_tier_gold", "ico_tier_dia"}, tier);
}

std::string UIIcons::ExpItemIconName(ExpItemType type)
{
    return Entry({"ico_citem1", "ico_citem2", "ico_citem3", "ico_citem4"}, type);
}

std::string UIIcons::CardpackIconName(SortID kind)
{
    return ByPackKind(kind, "cardpack_l_rod", "cardpack_l_fishline", "cardpack_l");
}

std::string UIIcons::CardpackGearIconName(SortID kind, int fisheryID)
{
    const std::string stem = ByPackKind(kind, "rod_card_thum_", "line_card_thum_", "fish_card_thum_");
    // An empty stem stays empty, so that a kind without gear does not end up as a bare number.
    // LINE with fishery 3 gives "line_card_thum_3".
    return stem.empty() ? stem : stem + std::to_string(fisheryID);
}

std::string UIIcons::CardpackMapIconName(int fisheryID)
{
    return fmt::format("map_card_thum_{}", fisheryID);
}

std::string UIIcons::FisheryIconName(int id)
{
    return fmt::format("map_thum_{}", id);
}

std::string UIIcons::RodIconName(int id)
{
    return fmt::format("rod_ico_{}", id);
}

std::string UIIcons::LineIconName(int id)
{
    return fmt::format("fishline_ico_{}", id);
}

std::string UIIcons::FishIconName(int id)
{
    // Ids are padded to three digits: 7 gives "fish_ico_007".
    return id == 0 ? "fish_ico_all" : fmt::format("fish_ico_{:03}", id);
}

std::string UIIcons::FishTypeIconName(FishSortType type)
{
    // Starts at 0 with the common fish, whereas the quest table has the same names from 1 on.
    return Entry({"ico_dq_fish_common", "ico_dq_fish_rare", "ico_dq_fish_unique", "ico_dq_fish_legend"}, type);
}

std::string UIIcons::FlagIconName(std::string_view countryCode)
{
    std::string name(countryCode);
    // Changes ASCII letters only, whatever the locale: "kr" becomes "KR", and other characters
    // stay.
    for (char& letter : name)
        if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
    return name;
}

std::string UIIcons::ProfileIconName(int id)
{
    const int version = GameManager::GameVersion();
    // Counts the pictures, so the highest valid id is one less. Version 10005 has 21: id 20 gives
    // "ico_profile_base_20", and id 21 falls back on "ico_profile_base_00".
    const int available = version < 10002 ? 15 : version < 10009 ? 21 : profileCount;
    return fmt::format("ico_profile_base_{:02}", id >= 0 && id < available ? id : 0);
}

std::string UIIcons::StoreIconName(SortID kind, int productID)
{
    const std::string stem = Entry({"", "Store_gold_item_", "Store_gem_item_", "", "Store_energy_item_"}, kind);
    // Only the last digit of the product id picks the picture, so 1203 ends in "03" and 1210 in
    // "00".
    return stem.empty() ? stem : fmt::format("{}{:02}", stem, productID % 10);
}

std::string UIIcons::GetRewardIconName(SortID kind)
{
    if (IsCurrency(kind)) return CurrencyIconName(kind);
    if (IsExpItem(kind)) return ExpItemIconName(kind);
    // The only caller that passes a fourth name, so a pack without a gear kind still gets the
    // plain "ico_ppack".
    if (IsCardPack(kind)) return ByPackKind(kind, "ico_ppack_rod", "ico_ppack_line", "ico_ppack_bait", "ico_ppack");
    if (IsRandomBox(kind)) return kind == GACHA_BOX_BIG || kind == PASS_BOX_BONUS ? "ico_capsule_adv" : "ico_capsule";
    return kind == RECYCLE_GEAR ? "recycleGear" : "";
}

} // namespace tw
