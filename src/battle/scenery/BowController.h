#pragma once

#include "engine/markup/Event.h"
#include "foundation/Singleton.h"

namespace tw {

class Collider;

/// An area of the world that casts on an upward flick. Its collider's `onPress` calls OnPress.
class BowController : public SingletonBehaviour<BowController> {
public:
    static void Declare(Binder<BowController>& bind);

    void OnPress(bool isPress);
    bool BowPressed() const { return _isPress; }

    /// A cast switches the area off; the battle calls this when it is ready for the next.
    void EnableArea();

    /// The player has flicked and has the energy: the listener starts the cast, or opens the area again.
    Event<> onCast;

private:
    void Awake() override;
    void Cast();

    /// The least upward travel, as a fraction of the screen's height.
    float flickAmount = 0.2f;
    bool _isPress = false;
    Vec2 pressPosition;
    Ref<Collider> coll;
};

} // namespace tw
