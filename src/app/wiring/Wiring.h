#pragma once

#include "core/Cipher.h"

// Where something low must reach something high, it offers a hook or a signal, and these connect it. They run once,
// before the UI root is built; each feature has a file of its own.
namespace tw {

/// The request layer, the models and the UI framework to each other.
void WireFramework(Cipher cipher);

/// The models to the lobby's dots and banners.
void WireLobby();

/// The screens of the rods and lines, and of the baits.
void WireGear();

/// The aquarium, the box-stacking game and the fishery's stars.
void WireFishery();

/// The rival screen, the championship and the rankings.
void WireRival();

/// The store and the season pass.
void WireStore();

/// The title, the account and the screens of the stand-in services.
void WireSignIn();

} // namespace tw
