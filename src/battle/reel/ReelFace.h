#pragma once

#include "engine/scene/Node.h"

namespace tw {

class AniController;
class Text;
class Widget;

/// The look of the reel button: its knob, guides and feedback.
class ReelFace : public Behaviour {
public:
    static void Declare(Binder<ReelFace>& bind);

    enum class ReelTween { HOOKSET, PRESS, RELEASE, SWIPE, FEVER, HOLD };

    void ShowForBite();
    void ShowForFight();
    void ShowKnobAlone();
    void Hide();
    bool KnobShown() const;

    /// From the button's centre.
    float KnobX() const;
    void SetKnobX(float x);

    /// Shows the drag marker at that point of the canvas, and gives its distance to the right of the button's centre.
    float MarkDrag(Vec2 point);
    void HideDragMark() { pointerChaser->SetActive(false); }

    /// Ends whatever feedback is playing first.
    void Play(ReelTween tween);
    void StopReelTween();

    void PlayHookGuide() { hookGuideGO->SetActive(true); }
    void ShowFeverGuide(bool shown) { feverGuideGO->SetActive(shown); }
    void ShowAutoMark(bool shown) { autoMarkGO->SetActive(shown); }

private:
    void Show(std::string_view captionKey, bool isBite);

    Ref<Widget> reelGO;
    Ref<Node> reelPressGO;
    Ref<Node> reelReleaseGO;
    Ref<Text> reelText;
    Ref<AniController> reelAni;
    Ref<Node> hookGuideGO;
    Ref<Node> feverGuideGO;
    Ref<Node> autoMarkGO;
    Ref<Node> rangeBarGO;
    /// What only a bite shows, and what only a fight does.
    std::vector<Ref<Node>> biteParts;
    std::vector<Ref<Node>> fightParts;
    Ref<Node> pointerChaser;

    RoutineHandle hookGuideCall;
};

} // namespace tw
