#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tw {

/// Forgets those of the named shared programs that nothing uses over the next `seconds` of real time, unless `wanted`
/// says at the end that something still needs them. The driver keeps most of a megabyte for each, so one that only
/// paints pictures now and then, or that only one screen draws, is not worth keeping; its next use compiles it again
/// from the driver's cache, which stalls that frame by 5 to 30 ms.
void ForgetProgramsOnceIdle(std::vector<std::string> names, float seconds, std::function<bool()> wanted = {});

} // namespace tw
