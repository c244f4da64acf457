#include "engine/motion/ClipRun.h"

namespace tw {

void ClipRun::Show(float seconds, Motion motion)
{
    if (startValues.empty())
        for (const Track& track : tracks) startValues.push_back(track.property.Get());
    // The keys of an instant change all lie at 0, so its first ones are found only before that.
    if (duration <= 0 && motion.backwards) seconds = -1;
    for (size_t i = 0; i < tracks.size(); ++i) tracks[i].property.Set(tracks[i].At(seconds, startValues[i]));
}

} // namespace tw
