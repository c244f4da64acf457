#pragma once

#include "engine/scene/Component.h"

namespace tw {

class EncInvenBaitEx;
class Text;

/// What a fish's bait does at one level. All are 0 for a fishery's own bait and for a level that does not exist.
struct BaitFigures {
    static BaitFigures At(const EncInvenBaitEx& bait, int level);

    /// In kilograms.
    double meanWeight = 0;
    /// In percent.
    int biteRate = 0;
    int mostStars = 0;
};

/// A bait's mean weight and bite rate, and what the fishery's own bait adds to them. Any part may be left out.
class BaitStatusInfo : public Behaviour {
public:
    static void Declare(Binder<BaitStatusInfo>& bind);

    /// A bait that is still locked shows the figures of level 1.
    void Set(const EncInvenBaitEx& bait);

private:
    // The "up" parts are for a fishery's own bait, and the "plus" parts for its share in a fish's.
    Ref<Node> upWeightGO;
    Ref<Text> upWeightText;
    Ref<Text> weightText;
    Ref<Node> plusWeightGO;
    Ref<Text> plusWeightText;
    Ref<Node> upBiteGO;
    Ref<Text> upBiteText;
    Ref<Text> biteText;
    Ref<Node> plusBiteGO;
    Ref<Text> plusBiteText;
};

} // namespace tw
