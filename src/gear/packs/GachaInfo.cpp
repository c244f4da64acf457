/*
 * Draws the machine a random box is sold from and the list of what that box can hold. The
 * machine's Set chooses texts, tag and picture from the kind and amount alone. The contents list
 * reads its rows from the server's rate table, hides each block and mark, and lets each row switch
 * on its own part, so several rows can light up one block.
 */
#include "gear/packs/GachaInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"

namespace tw {

namespace {
/// So many tackle boxes at once hold at least one piece of a high grade.
constexpr int GUARANTEED_AMOUNT = 10;
} // namespace

TW_BEHAVIOUR(GachamachineInfo, Behaviour)
{
    TW_FIELDS(base_color);
    TW_OPTIONAL(machineImage, machineTrim, titleText, gradeText, amountText, guaranteeTag);
}

void GachamachineInfo::Set(SortID sortID, int amount)
{
    if (machineImage) ShowMachine(sortID);
    ShowPart(titleText, sortID != SortID::TACKLE_BOX_NORMAL && sortID != SortID::GUIDE_BOX_NORMAL);
    WritePart(titleText, UIManager::ItemTitle(sortID));
    WritePart(gradeText, UIManager::CardpackGrade(sortID));
    WritePart(amountText, amount);
    // Only the exact amount counts: 10 normal tackle boxes show the tag, while 1 or 11 do not.
    ShowPart(guaranteeTag, amount == GUARANTEED_AMOUNT && sortID == SortID::TACKLE_BOX_NORMAL);
}

void GachamachineInfo::ShowMachine(SortID sortID)
{
    if (IsBetween(sortID, SortID::GACHA_BOX_NORMAL, SortID::GACHA_BOX_GRAND)) {
        // The colour index is the distance from GACHA_BOX_NORMAL, which itself takes entry 0.
        // Kinds in this range must stay consecutive and within the five colours, as at() throws
        // beyond them.
        machineImage->SetColor(base_color.at(int(sortID) - int(SortID::GACHA_BOX_NORMAL)));
    } else if (sortID == SortID::GUIDE_BOX_NORMAL) {
        machineImage->SetSprite("ico_gachabox2");
        machineImage->SetColor(Color::WHITE);
        ShowPart(machineTrim, false);
    }
}

TW_BEHAVIOUR(GachaRewardInfo, Behaviour)
{
    TW_FIELDS(rewardListGO, rodGradeGO, lineGradeGO, baitGradeGO, goldext, jewelText);
    TW_OPTIONAL(contentText);
}

void GachaRewardInfo::Set(SortID sortID)
{
    const auto rows = GameManager::ServerGD().GetRandomBoxRateData(sortID);
    if (rows.empty()) return;

    // Rows only ever switch nodes on, so marks left from an earlier kind have to go first. This
    // comes after the empty check, so that a kind without rows keeps the old list.
    for (const auto* nodes : {&rewardListGO, &rodGradeGO, &lineGradeGO, &baitGradeGO})
        for (const Ref<Node>& node : *nodes) node->SetActive(false);
    for (const ServerRandomBoxRateData* row : rows) ShowRow(*row);
    WritePart(contentText, "");
}

void GachaRewardInfo::ShowRow(const ServerRandomBoxRateData& row)
{
    switch (row.ContentSortID()) {
    case SortID::GOLD: return ShowCurrency(goldext, row.amount);
    case SortID::JEWEL: return ShowCurrency(jewelText, row.amount);
    case SortID::ROD: return ShowGrade(RODS, rodGradeGO, row.ContentGrade());
    case SortID::LINE: return ShowGrade(LINES, lineGradeGO, row.ContentGrade());
    case SortID::BAIT: return ShowGrade(BAITS, baitGradeGO, row.ContentGrade());
    default: return;
    }
}

void GachaRewardInfo::ShowGrade(Block block, const std::vector<Ref<Node>>& marks, size_t grade)
{
    rewardListGO.at(block)->SetActive(true);
    // A grade without a mark still leaves its block visible, so the player sees that the box holds
    // that sort of item.
    if (grade < marks.size()) marks[grade]->SetActive(true);
}

void GachaRewardInfo::ShowCurrency(const Ref<Text>& label, int32_t amount)
{
    // Gold and jewels share one block, which either of them opens.
    rewardListGO.at(CURRENCIES)->SetActive(true);
    WritePart(label, amount);
}

} // namespace tw
