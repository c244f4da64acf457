/*
 * Opens a popup for one species, with its model and the ranking of its best catches. The title and
 * model are shown at once, while the ranking waits for the server's reply. The reply is stored in
 * fishRanking, which feeds the podium and the pooled rows, and which the scroll handler reads
 * again whenever rows move.
 */
#include "rival/ranking/FishRankingPopup.h"

#include "art/fish/FishModel.h"
#include "art/fish/FishScaler.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "engine/world/ModelView.h"
#include "net/NetworkManager.h"
#include "rival/ranking/RankingRows.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

constexpr float MODEL_LIFT = 0.02f;
constexpr float CAMERA_PULLBACK = 1.3f;

struct FishRankingForSerialize {
    std::vector<FishRankingData> FishRanking;
    int32_t myRanking = 0;
    int32_t myBestPoint = 0;

    TW_JSON_FIELDS(FishRanking, myRanking, myBestPoint)
};

} // namespace

TW_BEHAVIOUR(FishRankingUserListItem, ListItem)
{
    TW_FIELDS(rankBadge, angler, pointText);
}

void FishRankingUserListItem::Set(const ContestRankingData& ranker)
{
    rankBadge->Set(ranker.ranking);
    angler->Set(ranker);
    pointText->SetText(std::to_string(ranker.score));
}

TW_BEHAVIOUR(FishRankingPopup, AnimatedPopup)
{
    TW_FIELDS(titleText, infScrollRanking, myRanking, rankerInfo, noUserGO, model3D);
}

void FishRankingPopup::Create(uint16_t fishID)
{
    Build<FishRankingPopup>("FishRankingPopup").Init(fishID);
}

void FishRankingPopup::Init(uint16_t fishID)
{
    Open();
    titleText->SetText(UIManager::FishTitle(fishID));
    ShowModel(fishID);
    infScrollRanking->OnScrollChanged.Connect(
        this, [this](const std::vector<Node*>& rows, bool) { RefillRows<FishRankingUserListItem>(rows, fishRanking); });
    NetworkManager::Instance()->SendWithDictionary(
        Packet::FISH_RANKING, {{"fishID", fishID}},
        WhileAlive([this](const Reply& reply) { OnSyncFishRanking(reply); }));
}

void FishRankingPopup::ShowModel(uint16_t fishID)
{
    const FishScaler* pose = GameManager::GetFishScale(fishID);
    // A species without a pose gets no model, but the ranking is still requested.
    if (!pose) return;
    model3D->NewModel().Add<FishModel>(fishID);
    model3D->lightColor = Color::WHITE;
    model3D->targetOffset = {pose->targetOffsetX, pose->targetOffsetY + MODEL_LIFT};
    model3D->targetRotation = {pose->targetRotationX, pose->targetRotationY, pose->targetRotationZ};
    // The popup stands further back than the stored pose: a distance of 2 becomes 2.6.
    model3D->cameraDistance = pose->cameraDistance * CAMERA_PULLBACK;
}

void FishRankingPopup::OnSyncFishRanking(const Reply& reply)
{
    if (!reply.Ok()) return Close();
    const auto ranking = reply.json.As<FishRankingForSerialize>();
    // The rows and the podium print score, so bestPoint is copied into it. Records are appended
    // without clearing the list, which relies on one reply for each popup.
    for (const FishRankingData& ranker : ranking.FishRanking) fishRanking.emplace_back(ranker).score = ranker.bestPoint;

    rankerInfo->Set(fishRanking);
    myRanking->SetActive(true);
    // The player's own line uses the same row type as the list; a ranking of 0 shows as a dash.
    myRanking->Set(RankerInfo::MyStanding(ranking.myRanking, ranking.myBestPoint));
    // Comes after fishRanking is filled, because the pooled rows take their entries from it by
    // position.
    ShowPooledRows<FishRankingUserListItem>(*infScrollRanking, fishRanking);
    noUserGO->SetActive(fishRanking.empty());
}

} // namespace tw
