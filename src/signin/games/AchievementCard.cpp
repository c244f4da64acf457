/*
 * Ties achievement ids to icon names in one table and fills a card from that table and from the
 * progress the games service reports. AllIds gives out the ids in table order, so a list built
 * from it follows the table. Show looks an id up and sets picture, texts and state nodes afresh,
 * so one card can show one achievement after another.
 */
#include "signin/games/AchievementCard.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Achievements.h"
#include "platform/GamesService.h"
#include "platform/Platform.h"

namespace tw {

namespace {

struct Entry {
    std::string_view id;
    std::string_view icon;
};

using namespace Achievements;

// The order here is the order of AllIds, and an id that has no row here makes Show throw.
constexpr Entry CATALOGUE[]{
    {achievement_novice_angler, "ico_tier_iron"},
    {achievement_amature_angler, "ico_tier_bronze"},
    {achievement_beterang_angler, "ico_tier_silver"},
    {achievement_pro_angler, "ico_tier_gold"},
    {achievement_master_angler, "ico_tier_dia"},
    {achievement_full_load, "ico_dq_fish_map"},
    {achievement_common_tidewhirl, "ico_dq_fish_common"},
    {achievement_rare_tidewhirl, "ico_dq_fish_rare"},
    {achievement_unique_tidewhirl, "ico_dq_fish_unique"},
    {achievement_legendary_tidewhirl, "ico_dq_fish_legend"},
    {achievement_discovery, "menu_fishery"},
    {achievement_maintenance, "menu_aquarium"},
    {achievement_grade_b, "medal_3"},
    {achievement_grade_a, "medal_2"},
    {achievement_grade_a_2, "medal_1"},
    {achievement_how_to_win, "menu_rod"},
    {achievement_the_way_to_champ, "menu_champ"},
    {achievement_free_cardpack, "menu_freepack"},
};

} // namespace

TW_BEHAVIOUR(AchievementCard, CachedBehaviour)
{
    TW_FIELDS(icon, nameText, descText);
    // A template may leave these out, but progress and progressFill belong together: Show tests
    // only progress before it uses both.
    TW_OPTIONAL(whenUnlocked, whenLocked, progress, progressFill);
}

std::vector<std::string_view> AchievementCard::AllIds()
{
    std::vector<std::string_view> ids;
    for (const Entry& entry : CATALOGUE) ids.push_back(entry.id);
    return ids;
}

void AchievementCard::Show(std::string_view id)
{
    const Entry* const entry = std::ranges::find(CATALOGUE, id, &Entry::id);
    if (entry == std::end(CATALOGUE)) throw std::invalid_argument("there is no achievement " + std::string(id));

    const int percent = Platform::Games().Progress(id);
    const bool unlocked = percent >= GamesService::COMPLETE;
    icon->SetSprite(entry->icon);
    icon->SetGrey(!unlocked);
    nameText->SetKey(id);
    descText->SetKey(std::string(id) + "_desc");
    for (const Ref<Node>& node : whenUnlocked) node->SetActive(unlocked);
    for (const Ref<Node>& node : whenLocked) node->SetActive(!unlocked);
    if (!progress) return;
    // The bar is for achievements under way, so it is hidden both at 0 and once complete.
    progress->SetActive(percent > 0 && !unlocked);
    // The cast comes before the division so that the fraction is kept.
    progressFill->SetFillAmount(float(percent) / GamesService::COMPLETE);
}

} // namespace tw
