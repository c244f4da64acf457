#pragma once

#include "engine/ui/Image.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

/// A countdown in minutes and seconds with a round gauge and a pointer.
class TimerUI : public Behaviour {
public:
    static void Declare(Binder<TimerUI>& bind);

    void Set(int64_t time, Action onEvent);

    /// Also empties the gauge.
    void Stop();

private:
    void Update() override;
    void ShowShare(float share);

    Ref<TextTimer> timer;
    Ref<Image> gaugeImg;
    Ref<Node> indicatorTrans;
    /// What a full gauge stands for.
    int totalSecond = 300;
    bool bStopTimer = false;
};

} // namespace tw
