#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

class Badges;
class BattleFishInfo;
class FishingRank;
class FixedText;
struct Reply;

/// The result of a landed fish, which the player sells or keeps. One serves every catch of the scene.
class ResultPvE : public CachedBehaviour {
public:
    static void Declare(Binder<ResultPvE>& bind);

    enum class ProcessType { SELL = 1, AQUARIUM = 2 };

    /// Opens it, and counts the catch for quests, the season pass and achievements.
    void SetResult();

    void OnSellBtn() { ProcessBattleFish(ProcessType::SELL); }
    void OnAquaBtn() { ProcessBattleFish(ProcessType::AQUARIUM); }

    /// The tutorial's sale. `onRefused` runs if the result stays open.
    void OnGuideSell(Action onRefused) { ProcessBattleFish(ProcessType::SELL, std::move(onRefused)); }

    /// Refreshes the tag on the keep button.
    void CheckAquariumFull();

private:
    void ShowReport();
    Routine ShowFishBody();
    void ProcessBattleFish(ProcessType ptype, Action onRefused = {});
    void OnSellResult(const Reply& reply, const Action& onRefused);
    void CloseResult();

    Ref<Badges> fishBadges;
    Ref<Badges> targetBadges;
    Ref<BattleFishInfo> battleFishInfo;
    Ref<FishingRank> ranker;
    Ref<Node> aquaFullTag;
    Ref<Node> xpGO;
    Ref<FixedText> xpText;
    AudioClip sndClip;

    /// From a press until its refusal or the close: the buttons do nothing meanwhile.
    bool process = false;
};

} // namespace tw
