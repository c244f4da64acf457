/*
 * Shows the fisheries in one list and, for the selected one, its species with their record
 * holders. Selecting a fishery draws its ranking from rankingDataList, or requests it and stores
 * the reply there first. Before it is stored, a ranking is completed with the fishery's missing
 * species and sorted, so a revisit only has to draw it.
 */
#include "rival/ranking/FisheryRankingUI.h"

#include "core/StableSort.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "fishery/select/FisheryListItem.h"
#include "foundation/SceneObjectUtil.h"
#include "net/NetworkManager.h"
#include "rival/ranking/FishRankingPopup.h"
#include "ui/lists/Rows.h"

namespace tw {

namespace {

constexpr float FADE_STAGGER = 0.05f;

struct FisheryRankingForSerialize {
    std::vector<FisheryRankingData> FisheryRanking;

    TW_JSON_FIELDS(FisheryRanking)
};

/// With the species that nobody has caught too, and the highest record first.
std::vector<FisheryRankingData> Completed(std::vector<FisheryRankingData> ranking, uint16_t fisheryID)
{
    // The search covers records added by this same loop, so a species listed twice for the fishery
    // is still added once. An added record has only its fishID set.
    for (const ServerFishData* fish : GameManager::ServerGD().GetFishesOnFishery(fisheryID))
        if (std::ranges::count(ranking, fish->FishID, &FisheryRankingData::fishID) == 0)
            ranking.emplace_back().fishID = fish->FishID;
    // Sorting follows the additions, so that the added species are placed by bestPoint as well.
    StableSort(ranking, std::greater(), &FisheryRankingData::bestPoint);
    return ranking;
}

} // namespace

TW_BEHAVIOUR(FisheryRankingListItem, FishListItem)
{
    TW_FIELDS(rankerInfo, noRankerGO, scoreText);
    TW_HANDLERS(OnClickFishRanking);
}

void FisheryRankingListItem::Set(const FisheryRankingData& data)
{
    const ServerFishData* fish = GameManager::ServerGD().GetFishDataByID(data.fishID);
    // A species missing from the server's data is shown as COMMON.
    FishListItem::Set(data.fishID, fish ? FishSortType(fish->FishType) : FishSortType::COMMON);

    // A bestPoint of 0 or less means that no one holds the record: the holder's panel is hidden
    // and left unset, and the score is a dash.
    const bool held = data.bestPoint > 0;
    rankerInfo->SetActive(held);
    noRankerGO->SetActive(!held);
    if (held) rankerInfo->Set(data);
    scoreText->SetText(held ? std::to_string(data.bestPoint) : "-");
}

void FisheryRankingListItem::OnClickFishRanking()
{
    FishRankingPopup::Create(id);
}

TW_BEHAVIOUR(FisheryRankingUI, ContestScreen)
{
    TW_FIELDS(fisheryScroll, fisheryGrid, fisheryTemplate, rankingScroll, rankingGrid, rankingTemplate);
}

void FisheryRankingUI::Init(uint16_t fisheryID)
{
    Open();
    const auto& fisheries = GameManager::ServerGD().LevelUpFisheryOpen;
    const auto rows = ShowRows(fisheryItemList, fisheries.size(), *fisheryGrid, *fisheryTemplate);
    for (size_t i = 0; const ServerLevelUpFisheryOpen& fishery : fisheries) {
        FisheryListItem& row = *rows[i++];
        row.SetName(SceneObjectUtil::GetDecimalStringThree(fishery.fisheryID()));
        row.Set(fishery.fisheryID(), [this](const ListItem& selected) { OnSelectedMap(selected); });
    }
    // Needs the rows filled first, as it finds the one to focus by its id.
    InitTab(fisheryID);

    const auto selected = std::ranges::find(rows, fisheryID, &ListItem::id);
    if (selected == rows.end()) return;
    // One step of the list is a row's height plus the gap. With a height of 100 and a gap of 10,
    // the fourth row has index 3 and the list scrolls to 330.
    const float pitch = (*selected)->Get<Widget>()->Size().y + fisheryScroll->Content().GetFlow().gap.y;
    fisheryScroll->SetOffset(pitch * float(selected - rows.begin()));
}

void FisheryRankingUI::InitTab(uint16_t fisheryID)
{
    selectedFishery = fisheryID;
    for (const Ref<FisheryListItem>& row : fisheryItemList) row->SetFocusing(row->id == fisheryID);
    rankingScroll->SetOffset(0);
    // A stored ranking is drawn at once, with no request.
    if (const auto kept = rankingDataList.find(fisheryID); kept != rankingDataList.end())
        return SetFishery(kept->second);

    SetInitialized(false);
    // The reply doesn't say which fishery it is for, so the id is captured here and serves as the
    // key for storing it.
    NetworkManager::Instance()->SendWithDictionary(
        Packet::FISHERY_RANKING, {{"fisheryID", fisheryID}},
        WhileAlive([this, fisheryID](const Reply& reply) { OnSyncFisheryRanking(fisheryID, reply); }));
}

void FisheryRankingUI::OnSelectedMap(const ListItem& row)
{
    if (row.id != selectedFishery) InitTab(row.id);
}

void FisheryRankingUI::OnSyncFisheryRanking(uint16_t fisheryID, const Reply& reply)
{
    SetInitialized(true);
    // A failed reply leaves the screen before anything is stored.
    if (!reply.Ok()) return Leave();
    rankingDataList[fisheryID] = Completed(reply.json.As<FisheryRankingForSerialize>().FisheryRanking, fisheryID);
    SetFishery(rankingDataList[fisheryID]);
}

void FisheryRankingUI::SetFishery(const std::vector<FisheryRankingData>& ranking)
{
    const auto rows = ShowRows(rankingItemList, ranking.size(), *rankingGrid, *rankingTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetName(SceneObjectUtil::GetDecimalStringThree(ranking[i].fishID));
        rows[i]->Set(ranking[i]);
        rows[i]->TweenReset();
        // The value grows by 0.05 a row, from 0 for the first to 0.5 for the eleventh, so the rows
        // fade in one after another.
        rows[i]->PlayTween(float(i) * FADE_STAGGER);
    }
}

} // namespace tw
