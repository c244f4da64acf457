/*
 * Looks up names under keys made of a stem and a number, and writes weights and points with their
 * units. Fishery, fish, rarity and item names go through Numbered, so a new ID needs a text under
 * the matching key. Card packs first choose a key by the range their kind falls in. The weight's
 * figure and its unit both ask PoundOn, which keeps them in step when FishWeight joins them.
 */
#include "ui/UITexts.h"

#include "data/GameManager.h"
#include "ui/UIIcons.h"

#include <cmath>

namespace tw {

namespace {

using enum SortID;

std::string Numbered(const std::string& stem, int number)
{
    return Localization::Get(stem + std::to_string(number));
}

} // namespace

std::string UITexts::FisheryTitle(int fisheryID)
{
    return Numbered("fishery", fisheryID);
}

// The index is the ID's hundreds: 300 gives "3. " and the text of "fishery300". ANY_FISHERY gives
// an empty string.
std::string UITexts::FisheryTitleWithIndex(int fisheryID)
{
    return fisheryID == ANY_FISHERY ? "" : Format("{0}. {1}", fisheryID / 100, FisheryTitle(fisheryID));
}

std::string UITexts::FishTitle(int fishID)
{
    return Numbered("fishname", fishID);
}

std::string UITexts::FishType(FishSortType type)
{
    return Numbered("fishtype", int(type));
}

std::string UITexts::ItemTitle(SortID kind)
{
    return Numbered("sortid", int(kind));
}

// Event baits share one title and are picked out before the pack's type is asked for. A type other
// than rod, line or bait gives an empty string.
std::string UITexts::CardpackTitle(SortID kind)
{
    if (IsBetween(kind, EVENT_BAIT_1, EVENT_BAIT_5)) return Localization::Get("cardpack_festa");
    switch (UIIcons::CheckCardpackType(kind)) {
    case ROD: return Localization::Get("cardpack_rod");
    case LINE: return Localization::Get("cardpack_line");
    case BAIT: return Localization::Get("cardpack_bait");
    default: return {};
    }
}

std::string UITexts::CardpackGrade(SortID kind)
{
    // A family's last digits run through the three sizes, and then through the four rarities.
    constexpr int FIRST_RARITY_DIGIT = 4;
    const int digit = int(kind) % 10;

    if (kind == PACK_QUEST_ROD || kind == PACK_QUEST_LINE) return Numbered("cardtype", 1);
    if (kind == PACK_BAIT_FREE) return ItemTitle(FREE);
    // Rarities start at digit 1 here, so a kind ending in 3 reads "fishtype2".
    if (IsBetween(kind, BANNER_BAIT_COMMON, REWARD_BAIT_GRAND)) return Numbered("fishtype", digit - 1);
    if (IsBetween(kind, EVENT_BAIT_1, EVENT_BAIT_5)) return Format("{0} {1}", Localization::Get("festa_step"), digit);
    // The special kinds above must be dealt with first. For the rest, a final digit of 2 gives
    // "cardtype2" and one of 6 gives "fishtype2".
    return digit < FIRST_RARITY_DIGIT ? Numbered("cardtype", digit) : Numbered("fishtype", digit - FIRST_RARITY_DIGIT);
}

std::string UITexts::WeightUnit()
{
    return GameManager::PoundOn() ? "lb" : "kg";
}

double UITexts::GetWeightValue(double weight)
{
    constexpr double POUNDS_PER_KILOGRAM = 2.205;
    // 1.2345 kg in pounds is 2.7220725, which becomes 2722 thousandths and then 2.722.
    return std::nearbyint(weight * (GameManager::PoundOn() ? POUNDS_PER_KILOGRAM : 1) * 1000) / 1000;
}

std::string UITexts::FishWeight(double weight)
{
    return Format("{0} {1}", GetWeightValue(weight), WeightUnit());
}

std::string UITexts::FishPoint(int64_t point)
{
    return Format("{0} {1}", point, PointUnit());
}

} // namespace tw
