#pragma once

#include "engine/markup/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace tw {

/// Acts as the finger comes down on its widget, for a control where waiting for the release would spoil the timing.
class PressTrigger : public Behaviour, public PressListener {
public:
    static void Declare(Binder<PressTrigger>& bind);

    void OnPointerDown(const Pointer&) override { onPress(); }

    Event<> onPress;
};

} // namespace tw
