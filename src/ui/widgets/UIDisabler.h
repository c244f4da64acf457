#pragma once

#include "engine/scene/Node.h"

namespace tw {

/// Greys some images and labels, or makes them white; whatever colour they had is lost.
class UIDisabler : public Behaviour {
public:
    static void Declare(Binder<UIDisabler>& bind);

    void Set(bool disabled);

private:
    std::vector<Ref<Node>> objectList;
};

} // namespace tw
