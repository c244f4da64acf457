#pragma once

#include <string>

namespace tw {

/// The keys that the game reacts to. The last four stand for the usual shortcuts with Ctrl.
enum class Key {
    NONE,
    ESCAPE,
    SPACE,
    ENTER,
    TAB,
    BACKSPACE,
    DELETE,
    LEFT,
    RIGHT,
    UP,
    DOWN,
    HOME,
    END,
    F11,
    SELECT_ALL,
    CUT,
    COPY,
    PASTE,
};

/// One thing that the player or the window manager did. Only the fields that its type names are set.
struct InputEvent {
    enum class Type {
        POINTER_DOWN, ///< x, y
        POINTER_MOVE, ///< x, y; pressed or not, and outside the window too while pressed
        POINTER_UP,   ///< x, y
        WHEEL,        ///< x, y, wheelX, wheelY
        KEY_DOWN,     ///< key, repeat
        KEY_UP,       ///< key
        TEXT,         ///< text: typed or committed by the input method
        COMPOSITION,  ///< text: what the input method holds so far; empty when it gives up
        RESIZE,       ///< width, height
        MINIMIZE,
        RESTORE,
        CLOSE,
    };

    Type type = Type::POINTER_MOVE;

    /// Pixels from the window's bottom left corner.
    float x = 0;
    float y = 0;

    /// Notches, positive to the right and away from the player.
    float wheelX = 0;
    float wheelY = 0;

    Key key = Key::NONE;

    /// The key is being held, and this is not its first event.
    bool repeat = false;

    /// UTF-8.
    std::string text;

    /// Pixels.
    int width = 0;
    int height = 0;
};

} // namespace tw
