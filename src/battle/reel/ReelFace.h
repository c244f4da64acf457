#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace tw {

class AniController;
class Text;
class Widget;

/// The look of the reel button: its knob, guides and feedback.
class ReelFace : public Behaviour {
public:
    static void Declare(Binder<ReelFace>& bind);

    enum class ReelTween { HOOKSET, PRESS, RELEASE, SWIPE, FEVER, HOLD };

    /// Shows the knob on its range bar, with the text of that key.
    void Show(std::string_view captionKey);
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
    Ref<Widget> reelGO;
    Ref<Node> reelPressGO;
    Ref<Node> reelReleaseGO;
    Ref<Text> reelText;
    Ref<AniController> reelAni;
    Ref<Node> hookGuideGO;
    Ref<Node> feverGuideGO;
    Ref<Node> autoMarkGO;
    Ref<Node> rangeBarGO;
    Ref<Node> pointerChaser;

    RoutineHandle hookGuideCall;
};

} // namespace tw
