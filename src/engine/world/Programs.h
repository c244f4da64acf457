#pragma once

#include <string>
#include <vector>

namespace tw {

/// Forgets those of the named shared programs that nothing uses over the next `seconds` of real time. The driver keeps
/// most of a megabyte for each, so one that only paints pictures now and then, or that only one screen draws, is not
/// worth keeping; its next use compiles it again from the driver's cache, in a few milliseconds.
void ForgetProgramsOnceIdle(std::vector<std::string> names, float seconds);

} // namespace tw
