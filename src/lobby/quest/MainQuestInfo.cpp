/*
 * Turns a main quest's table row into pictures and text. SetQuestInfo hides the text cells and
 * stars through Init, then chooses a branch by the kind of goal, which shows just the cells it
 * fills. Catching goals and level goals have a helper each, which also composes the sentence.
 */
#include "lobby/quest/MainQuestInfo.h"

#include "core/tables/QuestRows.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/widgets/FishRecord.h"

namespace tw {

namespace {

using enum QuestTypeID;

constexpr std::string_view UNKNOWN_GOAL = "?";

// Undoes the hiding done by Init for one cell. The cell is null when the template lacks it.
void ShowCell(const Ref<Text>& cell, std::string_view text)
{
    if (!cell) return;
    cell->SetText(text);
    cell->Parent()->SetActive(true);
}

} // namespace

TW_BEHAVIOUR(MainQuestInfo, Behaviour)
{
    TW_OPTIONAL(iconBg, icon, targetText, pointText, starsText, levelText, starsGO, fishStar, descText);
}

void MainQuestInfo::Init()
{
    for (const Ref<Text>& cell : {targetText, pointText, starsText, levelText, descText})
        if (cell) cell->Parent()->SetActive(false);
    if (starsGO) starsGO->SetActive(false);
}

void MainQuestInfo::SetQuestInfo(const ServerQuestMainData& data)
{
    // Without this, the points of an earlier quest would stay visible beside a goal that asks for
    // stars.
    Init();
    if (iconBg) iconBg->SetSprite(UIManager::CardpackMapIconName(data.fisheryID()));

    // The first two tests can each cover several quest types, which SetCatchGoal tells apart; the
    // level goals are matched by a single type.
    if (data.AsksForRarity()) {
        const std::string rarity = UIManager::FishType(data.fishType());
        ShowCell(targetText, Localization::Get("questfishtype", rarity));
        SetIcon(UIManager::FishTypeIconName(data.fishType()));
        SetCatchGoal(data, rarity);
    } else if (data.AsksForSpecies()) {
        const std::string species = UIManager::FishTitle(data.fishID());
        ShowCell(targetText, species);
        SetIcon(UIManager::FishIconName(data.fishID()));
        SetCatchGoal(data, species);
    } else if (data.questType() == MAIN_LEVELUP_FISHERY) {
        SetIcon("ico_dq_fish_map");
        SetLevelGoal(data, UIManager::FisheryTitle(data.fisheryID()), data.fisheryLv());
    } else if (data.questType() == MAIN_LEVELUP_ROD) {
        SetIcon("ico_dq_rod");
        SetLevelGoal(data, UIManager::ItemTitle(SortID::ROD), data.RodLv());
    } else if (data.questType() == MAIN_LEVELUP_LINE) {
        SetIcon("ico_dq_fishline");
        SetLevelGoal(data, UIManager::ItemTitle(SortID::LINE), data.LineLv());
    } else {
        // A type without a branch of its own still gets a subject and a sentence, both "?".
        ShowCell(targetText, UNKNOWN_GOAL);
        ShowCell(descText, UNKNOWN_GOAL);
    }
}

void MainQuestInfo::SetCatchGoal(const ServerQuestMainData& data, const std::string& catchName)
{
    const QuestTypeID type = data.questType();
    // Stays 0 for a catch with no demand on points or stars, and is passed to the sentence all the
    // same.
    uint32_t least = 0;
    // The TYPE and ID variants differ only in the catchName passed in, so they share a branch.
    if (type == MAIN_CATCHFISH_TYPE_POINT || type == MAIN_CATCHFISH_ID_POINT) {
        least = data.fishPoint();
        ShowCell(pointText, std::to_string(least));
    } else if (type == MAIN_CATCHFISH_TYPE_STAR || type == MAIN_CATCHFISH_ID_STAR) {
        least = data.fishStar();
        ShowCell(starsText, std::to_string(least));
        if (starsGO) starsGO->SetActive(true);
        // A goal of 3 stars puts the figure 3 in starsText and gives the same 3 to fishStar.
        if (fishStar) fishStar->Set(data.fishStar());
    }
    ShowCell(descText, UIManager::QuestContent(type, UIManager::FisheryTitle(data.fisheryID()), catchName, least));
}

void MainQuestInfo::SetLevelGoal(const ServerQuestMainData& data, const std::string& target, int level)
{
    ShowCell(targetText, target);
    // The sentence gets the fishery's title for rods and lines too, although target then names the
    // item.
    ShowCell(descText, UIManager::QuestContent(data.questType(), UIManager::FisheryTitle(data.fisheryID()), level));
    ShowCell(levelText, Format("{0} {1}", Localization::Get("level"), level));
}

void MainQuestInfo::SetIcon(std::string_view spriteName)
{
    if (icon) icon->SetSprite(spriteName);
}

} // namespace tw
