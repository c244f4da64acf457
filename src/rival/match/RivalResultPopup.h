#pragma once

#include "engine/audio/AudioClip.h"
#include "rival/match/RivalData.h"
#include "rival/ranking/RankerInfo.h"
#include "ui/lists/ListItem.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

/// One settled battle.
class RivalResultListItem : public ListItem {
public:
    static void Declare(Binder<RivalResultListItem>& bind);

    void Set(const RivalResultData& result);
    RivalStatus Status() const { return status; }

private:
    Ref<Node> winGO;
    Ref<Node> loseGO;
    Ref<Node> upGO;
    Ref<Node> downGO;
    Ref<RankerInfo> angler;
    Ref<Text> scoreText;
    Ref<Text> myScoreText;
    Ref<Text> pointText;
    Ref<Text> coinText;
    RivalStatus status = RivalStatus::LOSE;
};

/// The battles that were settled since the player last looked. Showing them counts their wins for the season pass.
class RivalResultPopup : public AnimatedPopup {
public:
    static void Declare(Binder<RivalResultPopup>& bind);

    void Init(const std::vector<RivalResultData>& results);

private:
    Ref<Node> resultTrans;
    Ref<RivalResultListItem> resultTemplate;
    Ref<Text> winText;
    Ref<Text> loseText;
    Ref<Text> coinText;
    std::vector<Ref<Node>> celebration;
    AudioClip winClip;
    AudioClip loseClip;
    std::vector<Ref<RivalResultListItem>> resultList;
};

} // namespace tw
