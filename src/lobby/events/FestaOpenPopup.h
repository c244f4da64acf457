#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Text;

/// Writes the local date and time at which the fishing festa ends. Without a festa the label keeps its text.
void ShowFestaEnd(Text& label);

/// Says what the fishing festa is, and when it ends.
class FestaOpenPopup : public AnimatedPopup {
public:
    static void Declare(Binder<FestaOpenPopup>& bind);

    static void Create();

private:
    void Init();

    Ref<Text> endTime;
};

} // namespace tw
