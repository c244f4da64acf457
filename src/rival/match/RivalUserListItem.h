#pragma once

#include "rival/match/RivalData.h"
#include "rival/ranking/RankerInfo.h"
#include "ui/lists/ListItem.h"

namespace tw {

class TextTimer;
class ToggleObject;

/// A member of the day's group, and how the player's battle against them stands.
class RivalUserListItem : public ListItem {
public:
    static void Declare(Binder<RivalUserListItem>& bind);

    void Set(RivalMatchData data);

    RivalStatus Status() const { return status; }
    const RivalMatchData& MatchData() const { return matchData; }

private:
    void OnSelected();

    Ref<RankBadge> rankBadge;
    Ref<ToggleObject> layouts;
    // One of each for a layout.
    std::vector<Ref<RankerInfo>> angler;
    std::vector<Ref<Text>> pointText;
    Ref<ToggleObject> playBtnToggle;
    Ref<ToggleObject> readyBtnToggle;
    Ref<TextTimer> remainTimer;
    Ref<Node> mineGO;

    RivalMatchData matchData;
    RivalStatus status = RivalStatus::NONE;
};

/// The player's standing in the day's group.
class RivalRankerInfo : public Behaviour {
public:
    static void Declare(Binder<RivalRankerInfo>& bind);

    void Set(const RivalMatchForSerialize& match, const std::vector<Ref<RivalUserListItem>>& rows);

private:
    Ref<RankerInfo> angler;
    Ref<Image> tierIcon;
    Ref<Text> tierText;
    Ref<Text> rankingText;
    Ref<Text> winText;
    Ref<Text> loseText;
    Ref<Text> waitText;
    Ref<Text> pointText;
};

} // namespace tw
