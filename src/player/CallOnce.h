#pragma once

#include <functional>
#include <utility>

namespace tw {

/// Runs a kept callback, if there is one. It is taken out first, so it may store its own successor.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& kept, Args&&... args)
{
    if (const auto callback = std::exchange(kept, nullptr)) callback(std::forward<Args>(args)...);
}

} // namespace tw
