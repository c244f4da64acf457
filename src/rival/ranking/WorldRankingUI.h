#pragma once

#include "net/Reply.h"
#include "rival/ContestScreen.h"
#include "rival/ranking/RankerInfo.h"
#include "ui/lists/ListItem.h"

#include <array>

namespace tw {

class Animator;
class FixedText;
class InfiniteScroll;
class TextTimer;
class Toggle;
class ToggleObject;
class WorldRankerInfo;

/// One angler's week.
class WorldRankListItem : public ListItem {
public:
    static void Declare(Binder<WorldRankListItem>& bind);

    void Set(const WorldRankingData& ranker);

private:
    Ref<RankBadge> rankBadge;
    Ref<ToggleObject> layouts;
    // One of each for a layout.
    std::vector<Ref<RankerInfo>> angler;
    std::vector<Ref<Text>> pointText;
    std::vector<Ref<FixedText>> catchCntText;
};

/// All anglers by the points of a week's catches: this week, last week, and the best weeks ever.
class WorldRankingUI : public ContestScreen {
public:
    static void Declare(Binder<WorldRankingUI>& bind);

    enum class Tabs { WEEK, RESULT, HOF };

    void Init(Tabs tab);

    /// Each tab is fetched once in the life of the screen.
    void InitTab(Tabs tab);

private:
    struct WorldRankingForSerialize {
        std::vector<WorldRankingData> rankingData;
        int32_t myRank = 0;
        int32_t myScore = 0;
        int32_t myCatchCnt = 0;
        int64_t endTime = 0; ///< Of this week.
        int32_t times = 0;   ///< The number of last week.

        TW_JSON_FIELDS(rankingData, myRank, myScore, myCatchCnt, endTime, times)
    };

    void Awake() override;
    void OnChangedTab(Tabs tab);
    void OnSyncWorldRanking(Tabs tab, const Reply& reply);
    void SetRank(Tabs tab);

    std::vector<Ref<Toggle>> tabMenuList;
    Ref<ToggleObject> contentToggle;
    std::vector<Ref<InfiniteScroll>> infScrollList;
    Ref<WorldRankerInfo> rankerInfo;
    Ref<WorldRankListItem> myRank;
    Ref<TextTimer> remainTimer;
    Ref<Text> timeText;

    /// By tab.
    std::array<std::optional<WorldRankingForSerialize>, 3> rankings;
};

TW_ENUM_NAMES(WorldRankingUI::Tabs, WEEK, RESULT, HOF)

/// The angler at the top of a tab.
class WorldRankerInfo : public Behaviour {
public:
    static void Declare(Binder<WorldRankerInfo>& bind);

    /// Null for an empty ranking.
    void Set(const WorldRankingData* ranker, WorldRankingUI::Tabs tab);

private:
    Ref<Text> rankTitleText;
    Ref<RankerInfo> angler;
    Ref<Text> winCntText;
    Ref<FixedText> catchCntText;
    Ref<Text> pointText;
    Ref<Animator> titleAni;
    Ref<Node> noRankerGO;
    Ref<Node> noUserGO;
};

} // namespace tw
