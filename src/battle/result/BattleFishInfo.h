#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Node.h"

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

    /// Opens or closes the note on how the points add up.
    void OnClickComboInfo() { infoPopupGO->SetActive(!infoPopupGO->ActiveSelf()); }

    Ref<Text> fishName;
    Ref<FishStar> fishStar;
    Ref<Text> battleTime;
    Ref<Text> fishWeight;
    Ref<Text> bestPoints;
    Ref<Text> bestRanking;
    Ref<Text> fishPrice;
    /// The total, the combo bonus, and the points without it.
    Ref<CounterText> nowPoint;
    Ref<CounterText> gearPoint;
    Ref<Text> fishPoint;
    Ref<Node> bestRecordTagGO;
    Ref<Node> newRecordTagGO;
    Ref<Node> infoPopupGO;
    AudioClip oneSecClip;
    AudioClip twoSecClip;
};

} // namespace tw
