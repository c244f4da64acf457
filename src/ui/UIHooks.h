#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "ui/MenuID.h"

namespace tw {

/// What the UI framework needs from the models and features above it. The app fills it in before the UI root is built.
struct UIHooks {
    /// The hooks in force, until shutdown.
    static UIHooks& Current();

    /// Builds the title screen under the UI root and gives its node.
    std::function<Node&()> createTitle;

    /// Runs the boot chain of the title that is showing once more.
    Signal<> restartTitle;

    /// The fishing scene is being left: its ambience stops and its map goes.
    Signal<> destroyMap;

    /// The player is on the way from the fishing scene to the title.
    Signal<> leavingForTitle;

    /// The map's ambient sounds are to play, or to stop.
    Signal<bool> playAmbience;

    /// While any of these holds, the Back key does nothing.
    std::vector<std::function<bool()>> backKeyLocks;
    Signal<> pauseKey;

    Signal<MenuID> openHelp;

    /// Reads the inventory again for the current fishery, and calls back if that succeeded.
    std::function<void(Action onDone)> equipAllOnFishery;

    /// Equips the bait with that inventory index, and calls back whatever the server answers.
    std::function<void(uint64_t idx, Action onDone)> equipBait;

    /// A shortcut has changed the bait.
    Signal<> baitEquipped;

    /// Fetches the unopened card packs, and calls back whatever the server answers.
    std::function<void(Action onDone)> syncCardpacks;
};

} // namespace tw
