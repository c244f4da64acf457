#include "battle/rod/RodGrip.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {

TW_BEHAVIOUR(RodGrip, Behaviour)
{
    TW_FIELDS(eye, offset, followRate);
}

void RodGrip::Update()
{
    const Vec3 wanted = eye->TransformPoint(offset);
    position = Lerp(position.value_or(wanted), wanted, followRate * Time::UnscaledDeltaTime());
    GetNode().SetPosition(*position);
}

} // namespace tw
