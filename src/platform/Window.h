#pragma once

#include "platform/InputEvent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace tw {

struct WindowOptions {
    std::string title;

    /// In the desktop's units, which are larger than pixels on a dense screen.
    int width = 1280;
    int height = 720;

    bool fullscreen = false;

    /// Swap waits for the monitor.
    bool vsync = true;

    /// Needs no display and shows nothing. SDL_VIDEODRIVER=offscreen does the same.
    bool offscreen = false;
};

/// The game's one window, with a current OpenGL ES 3 context (24 bits of depth, 8 of stencil) for as long as it lives.
class Window {
public:
    /// Throws PlatformError when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size of what is drawn, in pixels.
    int Width() const;
    int Height() const;

    /// The pixels to an inch of the screen that shows the window; 96 when the screen does not say.
    float Dpi() const;

    bool IsMinimized() const { return minimized; }
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    /// Four bytes a pixel (red, green, blue, alpha), top row first.
    void SetIcon(int width, int height, std::span<const uint8_t> pixels);

    /// Shows what has been drawn.
    void Swap();

    /// What has happened since the last call, oldest first.
    std::vector<InputEvent> Poll();

    /// Sleeps until there is something to poll, or for that long. This is how a minimised game idles.
    void WaitForEvents(float seconds);

    /// Keeps the screen from sleeping. Like the two below, it does nothing while there is no window.
    static void SetKeepAwake(bool keepAwake);

    /// Turns TEXT and COMPOSITION events on. The input method puts its list beside the rectangle (pixels, y up).
    static void StartTextInput(float left, float bottom, float width, float height);
    static void StopTextInput();

private:
    void Open(const WindowOptions& options);
    void Close();
    float PixelsPerUnit() const;
    InputEvent PointerEvent(InputEvent::Type type, int x, int y) const;
    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateWindowEvent(int kind);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool minimized = false;
};

} // namespace tw
