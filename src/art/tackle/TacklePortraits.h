#pragma once

#include "art/Portrait.h"
#include "art/tackle/TackleStyle.h"

namespace tw {

/// A bent rod across the picture, far stouter than the real one so that it reads in a small icon.
void AddRod(Portrait& portrait, const TackleStyle& style);

void AddLineSpool(Portrait& portrait, const TackleStyle& style);

} // namespace tw
