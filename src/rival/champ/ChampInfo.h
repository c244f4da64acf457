#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Text;
class TextTimer;

/// The lobby's championship banner: how the player stands, and the way to the championship or its result.
class ChampInfo : public Behaviour {
public:
    static void Declare(Binder<ChampInfo>& bind);

    enum class ChampStatus { SYNC, RESULT, CALCULATE, JOIN, STANDBY };

    /// Draws it from the player's record.
    void Init();

    /// Whether a result waits that the lobby has not raised yet.
    bool CheckChampShow() const;
    void ShowChamp();

    /// Asks for the record again. `onEnd` runs whatever the answer.
    void ResyncChampStatus(Action onEnd = {});

private:
    void SetMyRanking(int ranking);
    void OnClickChamp();

    Ref<Text> myRankingText;
    Ref<Node> myRankingGO;
    Ref<TextTimer> calculateTimer;
    Ref<Node> titleGO;
    Ref<Node> calculateGO;
    Ref<Node> reddotGO;
    Ref<Node> rewardGO;
    Ref<Node> startRewardGO;

    Action onEvent;
    ChampStatus _champStatus = ChampStatus::SYNC;
};

} // namespace tw
