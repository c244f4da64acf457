/*
 * Turns elapsed time into whole numbers of particles to emit, and supplies the random numbers that
 * vary them.
 */
#include "engine/motion/Emission.h"

#include <utility>

namespace tw {

void Emission::Seed(uint32_t seed)
{
    // Neighbouring seeds would otherwise begin with nearly the same numbers.
    std::seed_seq scrambled{seed};
    random.seed(scrambled);
}

void Emission::Begin()
{
    running = burstDue = true;
    clock = -delay;
    owed = 0;
}

int Emission::Advance(float seconds)
{
    if (!running || (clock += seconds) < 0) return 0;
    // The fraction carries over: a rate of 30 over 0.05 seconds owes 1.5, so one comes out and 0.5
    // stays owed.
    owed += rate * seconds + float(std::exchange(burstDue, false) ? burst : 0);
    const int due = int(owed);
    owed -= float(due);
    running = rate > 0 && (duration <= 0 || clock < duration);
    return due;
}

float Emission::Between(Vec2 range)
{
    return Lerp(range.x, range.y, float(random()) / float(std::minstd_rand::max()));
}

} // namespace tw
