#pragma once

#include "ui/stack/StackedPopup.h"

namespace tw {

class ToggleObject;

/// One illustrated page about how to reach a main quest's goal.
class HintPopup : public StackedPopup {
public:
    static void Declare(Binder<HintPopup>& bind);

    /// Pages count from 1. Any other id leaves the template's own first page.
    static void Create(uint16_t hint_id);

private:
    void Init(uint16_t hint_id);

    Ref<ToggleObject> hintPage;
};

} // namespace tw
