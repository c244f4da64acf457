#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

#include <vector>

namespace tw {

class CounterText;
class FishAttribute;
class FishStar;
class Text;

/// The figures of a landed fish. Its points count up by the combo bonus.
class BattleFishInfo : public Behaviour {
public:
    static void Declare(Binder<BattleFishInfo>& bind);

    /// A rank of 0 or less is none.
    void Set(const FishAttribute& fa, int myrank);

private:
    void ShowPoints(int total, int bonus);

    /// Opens or closes one of the notes on the points: the combo bonus's, or the breakdown of the new total.
    void OnClickComboInfo(bool bNew);

    Ref<Text> fishName;
    Ref<FishStar> fishStar;
    Ref<Text> battleTime;
    Ref<Text> fishWeight;
    Ref<Text> bestPoints;
    Ref<Text> bestRanking;
    Ref<Text> fishPrice;
    /// What the fish would fetch after an advert.
    Ref<Text> adPrice;
    /// The total, the combo bonus, and the points without it, on the panel and in the notes.
    std::vector<Ref<CounterText>> nowPoint;
    std::vector<Ref<CounterText>> gearPoint;
    std::vector<Ref<Text>> fishPoint;
    Ref<Node> bestRecordTagGO;
    Ref<Node> newRecordTagGO;
    /// The combo bonus's note, then the new total's.
    std::vector<Ref<Node>> infoPopupGO;
    AudioClip oneSecClip;
    AudioClip twoSecClip;
};

} // namespace tw
