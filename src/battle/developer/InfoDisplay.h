#pragma once

#include "foundation/Singleton.h"
#include "ui/sound/Vibration.h"

namespace tw {

class FishTestInfo;
class InputField;
class Toggle;

/// An overlay of the fishing scene for developers: the fish panel and a tester for vibration patterns.
class InfoDisplay : public SingletonBehaviour<InfoDisplay> {
public:
    static void Declare(Binder<InfoDisplay>& bind);

    /// Builds it, but only in a build with assertions that was started with TIDEWHIRL_DEVELOPER set.
    static void CreateIfAsked(Node& parent);

    Ref<FishTestInfo> fishInfo;

private:
    void OnEnable() override;

    void OnClick();
    void OnChangedRepeat(bool isOn);

    /// A pattern with a part that is no whole number counts as none.
    void OnEndInputPattern();
    void OnClickVibrate();
    void OnClickStop();

    Ref<Node> btnTrans;
    Ref<Node> displayGO;
    Ref<Node> patternGO;
    Ref<InputField> patternText;
    Ref<Toggle> repeatToggle;
    std::optional<Vibration::Timings> patternValues;
    int patternRepeat = 0;
};

} // namespace tw
