/*
 * Maps a share of time to a share of change. Each curve but Bounce is written as its IN form, and
 * Out and InOut derive the others by turning it round.
 */
#include "engine/motion/Ease.h"

#include "engine/base/Math.h"

namespace tw {

namespace {
using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * PI / 2);
}

template <int EXPONENT>
float Power(float t)
{
    return float(std::pow(t, EXPONENT));
}

float Back(float t)
{
    constexpr float TENTH_OVERSHOOT = 1.70158f;
    // Dips to about -0.1 near t = 0.42 before it rises to 1.
    return t * t * ((TENTH_OVERSHOOT + 1) * t - TENTH_OVERSHOOT);
}

float Elastic(float t)
{
    constexpr float PERIOD = 0.3f;
    constexpr float DAMPING = 10;
    return std::exp2(DAMPING * (t - 1)) * std::cos((t - 1) * 2 * PI / PERIOD);
}

/// A fall that takes one unit of time, and then three hops, each half as long as the one before.
float Bounce(float t)
{
    constexpr float WHOLE_TIME = 2.75f;
    float sinceApex = t * WHOLE_TIME;
    float halfHop = 1;
    // For t = 0.5, 1.375 is past the fall, so 1.5 is taken off: -0.125 from the apex of a hop with
    // half-length 0.5, which gives 1 - 0.25 + 0.016, about 0.766.
    while (sinceApex > halfHop) {
        sinceApex -= halfHop + halfHop / 2;
        halfHop /= 2;
    }
    return 1 - halfHop * halfHop + sinceApex * sinceApex;
}

float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}

float InOut(Curve in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
} // namespace

float Eased(Ease ease, float t)
{
    // Gives STEP its jump to 1, and hides that Elastic is not quite 0 at the start.
    if (t <= 0 || t >= 1) return Clamp01(t);
    using enum Ease;
    switch (ease) {
    case LINEAR: break;
    case STEP: return 0;
    case IN_SINE: return Sine(t);
    case OUT_SINE: return Out(Sine, t);
    case IN_OUT_SINE: return InOut(Sine, t);
    case IN_QUAD: return Power<2>(t);
    case OUT_QUAD: return Out(Power<2>, t);
    case IN_OUT_QUAD: return InOut(Power<2>, t);
    case IN_CUBIC: return Power<3>(t);
    case OUT_CUBIC: return Out(Power<3>, t);
    case IN_OUT_CUBIC: return InOut(Power<3>, t);
    case IN_QUART: return Power<4>(t);
    case OUT_QUART: return Out(Power<4>, t);
    case IN_BACK: return Back(t);
    case OUT_BACK: return Out(Back, t);
    case OUT_ELASTIC: return Out(Elastic, t);
    case OUT_BOUNCE: return Bounce(t);
    }
    return t;
}

} // namespace tw
