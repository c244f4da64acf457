#pragma once

#include "engine/scene/Node.h"

namespace tw {

class Animator;
class FishAttribute;
class Image;
class Text;
class ToggleObject;

/// What the sonar sees at a bite: the species, an estimate of its points, and whether another cast can be paid for.
class SonarPanel : public Behaviour {
public:
    static void Declare(Binder<SonarPanel>& bind);

    void Show(const FishAttribute& fish);

private:
    void ShowEstimate(const FishAttribute& fish);

    Ref<Image> fishIcon;
    Ref<Text> fishNameText;
    Ref<Text> fishPointText;
    Ref<ToggleObject> fishTypeTag;
    Ref<Animator> newPointAni;
    Ref<Node> nextCover;
};

} // namespace tw
