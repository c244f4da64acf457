#pragma once

#include "core/kinds/SortID.h"
#include "engine/scene/Node.h"

namespace tw {

/// On a ModelView: shows a rod or a spool of line, turning.
class GearShowcase : public Behaviour {
public:
    static void Declare(Binder<GearShowcase>& bind);

    /// The model that is showing already turns on undisturbed.
    void Show(SortID kind, uint16_t gearID);

private:
    Ref<Node> rodTemplate;
    Ref<Node> lineTemplate;
    std::pair<SortID, uint16_t> showing{};
};

} // namespace tw
