#include "battle/rod/RodGrip.h"

#include "battle/Battle.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace tw {

TW_BEHAVIOUR(RodGrip, Behaviour)
{
    TW_FIELDS(eye, offset, restOffset, followRate);
}

Vec3 RodGrip::WantedOffset() const
{
    // A narrower window brings the buttons at its right edge nearer to the middle, and the rod gives way.
    constexpr float WIDE_ASPECT = 16.0f / 9;
    const float room = std::min(Canvas::Extent().x / Canvas::Extent().y / WIDE_ASPECT, 1.0f);
    return (Battle::battleState == Battle::READY ? restOffset : offset) * Vec3(room, 1, 1);
}

void RodGrip::Update()
{
    const Vec3 wanted = eye->TransformPoint(WantedOffset());
    position = Lerp(position.value_or(wanted), wanted, followRate * Time::UnscaledDeltaTime());
    GetNode().SetPosition(*position);
}

} // namespace tw
