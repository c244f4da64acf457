#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Object.h"
#include "platform/InputEvent.h"

namespace tw {

class InputField;

/// What the player does, as the frame sees it. Pointer events go to the widgets at the start of the frame.
namespace Input {

/// Keeps the event for the next frame.
void Post(InputEvent event);

/// Whether the key went down in this frame, and no text field took it.
bool KeyDown(Key key);
bool AnyKeyDown();

/// In canvas units.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerWentDown();
bool PointerWentUp();

/// Whether the last press landed on a widget and not on the world behind.
bool PressIsOnUI();

/// The field that takes the keyboard, if any.
InputField* Focus();
void SetFocus(InputField* field);

} // namespace Input

} // namespace tw
