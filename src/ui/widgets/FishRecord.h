#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace tw {

class Text;

/// A fish's star grade. The stars are the node's children; the kit's FishStars has ten.
class FishStar : public Behaviour {
public:
    static void Declare(Binder<FishStar>& bind);

    /// Shows the first `count` stars and hides the rest.
    void Set(int count);

    /// Colours the first `count` stars `fg` and the rest `bg`.
    void SetColor(int count, Color fg, Color bg);
};

/// The best catch of one fish, or a mark that there is none yet. A template may leave out any part.
class FishRecord : public Behaviour {
public:
    static void Declare(Binder<FishRecord>& bind);

    void Set(float weight, int point, uint8_t star);

private:
    Ref<Node> noRecordGO;
    Ref<Node> recordGO;
    Ref<Text> weightText;
    Ref<Text> pointText;
    Ref<FishStar> fishStar;
};

} // namespace tw
