#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Time.h"

/// The one tree of nodes and its frame loop. It comes into being when first used and is destroyed at shutdown.
namespace tw::Scene {

/// The parent of every node at the top of the scene.
Node& Root();

/// Runs one frame: input, first-start steps, fixed steps, frame steps, routines, animation, after-frame steps,
/// end-of-frame waits, and the freeing of what was destroyed.
void Step(float seconds = Time::FRAME);

/// Raised at the start of each frame, once its time is set; input and the platform's callbacks belong here.
Signal<>& OnFrameStart();

/// Raised each frame between the routines and the after-frame steps; tweens and animation belong here.
Signal<>& OnAnimate();

/// Destroys the top nodes that are not kept across scenes, and a frame later, when they are gone, builds the template.
Routine Load(std::string templateName);

/// Whether a Load has taken the old nodes down and not yet built the new ones, so that a frame drawn now would show
/// nothing of either.
bool Between();

/// Tell every component that has had its creation step.
void NotifyPause(bool paused);
void NotifyQuit();

/// Destroys every node now. The app does this first when it shuts down, while all that the nodes use still exists.
void Clear();

} // namespace tw::Scene
