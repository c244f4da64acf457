/*
 * Opens an SDL window with its OpenGL ES context and turns SDL's event queue into InputEvents.
 * Opening goes from hints to video, context attributes, window and context, and a PlatformError on
 * the way is cleaned up by Close before it is passed on. Poll drains the queue through Translate,
 * which drops whatever has no InputEvent. SDL gives pointer positions in window units from the
 * top, whereas they leave here in pixels from the bottom.
 */
#include "platform/Window.h"

#include "platform/Heap.h"
#include "platform/PlatformError.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>

namespace tw {

namespace {
constexpr int MIN_WIDTH = 640;
constexpr int MIN_HEIGHT = 360;
constexpr float USUAL_DPI = 96;
// A reading outside this range is taken for a wrong one and gives way to USUAL_DPI.
constexpr float MIN_CREDIBLE_DPI = 30;
constexpr float MAX_CREDIBLE_DPI = 1000;
constexpr const char* NO_DISPLAY = "there is no display to open a window on";

// Set once the constructor has succeeded and cleared before teardown begins, so the static calls
// never meet a half-open window.
const Window* current = nullptr;

/// Without a display SDL falls back on drivers that show nothing, where the game would run unseen.
bool IsDriverUnseen()
{
    // Needs video to be started: before that SDL returns null, from which no string_view can be
    // made.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// Where this is false, merely looking for a display makes the libraries complain on the terminal.
bool MayHaveDesktop()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("XDG_RUNTIME_DIR");
}

// Throws unless video starts on a driver that shows something or that was chosen. A missing
// desktop is caught before SDL probes for one, and an unseen driver that SDL fell back on is
// caught after. A chosen driver, through `offscreen` or the hint, skips both checks.
void StartVideo(bool offscreen)
{
    SDL_SetHint(SDL_HINT_APP_NAME, "Tidewhirl");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Otherwise SDL asks an X11 window manager to stop compositing for the window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The click that brings the window into focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A composition too long for the array inside SDL_TEXTEDITING then comes whole as
    // SDL_TEXTEDITING_EXT.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Only the override priority beats an SDL_VIDEODRIVER set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL_GetHint looks in the environment too, so a driver named there counts as chosen; an empty
    // value does not.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool driverWasChosen = chosen && *chosen;
    if (!driverWasChosen && !MayHaveDesktop()) throw PlatformError(NO_DISPLAY);

    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Reset before the failure check, so that a later window can look for a real display whether
    // or not this start worked.
    if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw PlatformError(fmt::format("{} ({})", NO_DISPLAY, SDL_GetError()));
    if (!driverWasChosen && IsDriverUnseen()) throw PlatformError(NO_DISPLAY);
}

/// Xlib ends the process at a refused request, and SDL makes one while it probes a display that has no OpenGL driver.
/// While this lives such errors pass, so that the failure comes back to us.
class XErrorsIgnored {
public:
    // Keeps the handler that was set before, for the destructor to put back. Without Xlib or the
    // symbol nothing is replaced.
    XErrorsIgnored()
    {
        if (xlib) setHandler = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetErrorHandler"));
        if (setHandler) previous = setHandler([](void*, void*) { return 0; });
    }
    XErrorsIgnored(const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;
    ~XErrorsIgnored()
    {
        // The old handler goes back while the library is still held, because setHandler points
        // into it. The dlopen took a reference even with RTLD_NOLOAD, and dlclose returns it.
        if (setHandler) setHandler(previous);
        if (xlib) dlclose(xlib);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    /// None unless SDL has loaded it.
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    SetHandler setHandler = nullptr;
    Handler previous = nullptr;
};

// SDL stores these for the next window and context, so they belong between the start of video and
// SDL_CreateWindow. The sizes are minimums.
void AskForOpenGlEs3()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

// A Ctrl chord that is no shortcut falls through to the plain keys, so Ctrl+Enter still gives
// ENTER.
Key ToKey(const SDL_Keysym& key)
{
    // The shortcuts go by the key's place where the layout has no Latin letters.
    const SDL_Keycode letter = key.sym < 128 ? key.sym : SDLK_a + (key.scancode - SDL_SCANCODE_A);
    // On a Cyrillic layout the key in the place of C has a sym above 127 and scancode 6, so
    // `letter` is 'a' + (6 - 4) = 'c' and gives COPY. With a Latin layout the sym decides,
    // wherever the key sits.
    if (key.mod & KMOD_CTRL) {
        switch (letter) {
        case SDLK_a: return Key::SELECT_ALL;
        case SDLK_x: return Key::CUT;
        case SDLK_c: return Key::COPY;
        case SDLK_v: return Key::PASTE;
        default: break;
        }
    }
    switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::ESCAPE;
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_TAB: return Key::TAB;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_DELETE: return Key::DELETE;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_HOME: return Key::HOME;
    case SDLK_END: return Key::END;
    case SDLK_F11: return Key::F11;
    default: return Key::NONE;
    }
}

// Keys that ToKey does not know give no event at all, so no receiver meets a NONE.
std::optional<InputEvent> KeyEvent(InputEvent::Type type, const SDL_KeyboardEvent& event)
{
    const Key key = ToKey(event.keysym);
    if (key == Key::NONE) return std::nullopt;
    return InputEvent{.type = type, .key = key, .repeat = event.repeat != 0};
}
} // namespace

Window::Window(const WindowOptions& options)
{
    // No destructor runs for an object whose constructor threw, so what Open had made by then is
    // released here.
    try {
        Open(options);
    } catch (const PlatformError&) {
        Close();
        throw;
    }
    current = this;
}

Window::~Window()
{
    current = nullptr;
    Close();
}

void Window::Open(const WindowOptions& options)
{
    Heap::KeepFreedMemory();
    StartVideo(options.offscreen);
    AskForOpenGlEs3();
    // Has to follow StartVideo, since RTLD_NOLOAD finds Xlib only after SDL has loaded it. It
    // lasts until Open returns or throws, and so covers both the window and the context.
    const XErrorsIgnored whileProbing;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    // A failed window leaves the context null as well, so one check reports either failure with
    // SDL's reason.
    if (!context) throw PlatformError(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));

    // A window asked for at 320 by 200 may stay that small: min(640, 320) = 320 and min(360, 200)
    // = 200.
    SDL_SetWindowMinimumSize(window, std::min(MIN_WIDTH, options.width), std::min(MIN_HEIGHT, options.height));
    // Acts on the current context, which SDL_GL_CreateContext has just made this one.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // SDL switches text input on by itself where there is no screen keyboard, and TEXT would come
    // before anyone asked for it.
    SDL_StopTextInput();
}

// Undoes Open backwards, and also serves an Open that stopped halfway, when either pointer may be
// null.
void Window::Close()
{
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Another user of SDL, such as an open sensor or motor, keeps the rest of it running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

int Window::Width() const
{
    int width = 0;
    SDL_GL_GetDrawableSize(window, &width, nullptr);
    return width;
}

int Window::Height() const
{
    int height = 0;
    SDL_GL_GetDrawableSize(window, nullptr, &height);
    return height;
}

// A drawable 2560 pixels wide in a window of 1280 units gives 2. A window without width gives 1,
// which avoids dividing by zero.
float Window::PixelsPerUnit() const
{
    int width = 0;
    SDL_GetWindowSize(window, &width, nullptr);
    return width > 0 ? static_cast<float>(Width()) / static_cast<float>(width) : 1;
}

float Window::Dpi() const
{
    // If the query leaves this at 0, it falls below the credible range and the answer is 96.
    float dpi = 0;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), nullptr, &dpi, nullptr);
    return dpi >= MIN_CREDIBLE_DPI && dpi <= MAX_CREDIBLE_DPI ? dpi : USUAL_DPI;
}

bool Window::IsFullscreen() const
{
    // SDL_WINDOW_FULLSCREEN_DESKTOP includes this bit, so the test holds for the mode used here.
    return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

void Window::SetFullscreen(bool fullscreen)
{
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetIcon(int width, int height, std::span<const uint8_t> pixels)
{
    // SDL will read 4 * width bytes for each row, so an icon of 32 by 32 must bring exactly 4096
    // bytes.
    if (std::ssize(pixels) != 4L * width * height)
        throw std::invalid_argument("the icon's size does not fit its pixels");
    // The surface borrows the pixels, and SDL_SetWindowIcon makes its own copy, so the caller's
    // memory need only last for this call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height, 32,
                                                           4 * width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

void Window::Swap()
{
    SDL_GL_SwapWindow(window);
}

std::vector<InputEvent> Window::Poll()
{
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = Translate(event)) events.push_back(std::move(*translated));
    return events;
}

void Window::WaitForEvents(float seconds)
{
    // SDL's own wait wakes a thousand times a second when a sensor or a game controller is open.
    constexpr int NAP_MILLIS = 50;
    // Polling with null leaves the event in the queue for Poll. A wait of 0.125 seconds naps for
    // 50, 50 and 25 ms; zero or less returns at once.
    for (auto left = static_cast<int>(seconds * 1000); left > 0 && !SDL_PollEvent(nullptr); left -= NAP_MILLIS)
        SDL_Delay(std::min(left, NAP_MILLIS));
}

// Takes the middle of the unit and turns y over. At scale 2 and a height of 1440 pixels, unit (10,
// 20) becomes x = 10.5 * 2 = 21 and y = 1440 - 20.5 * 2 = 1399.
InputEvent Window::PointerEvent(InputEvent::Type type, int x, int y) const
{
    const float scale = PixelsPerUnit();
    const auto middleOf = [scale](int unit) { return (static_cast<float>(unit) + 0.5f) * scale; };
    return {.type = type, .x = middleOf(x), .y = static_cast<float>(Height()) - middleOf(y)};
}

std::optional<InputEvent> Window::Translate(const SDL_Event& event)
{
    using enum InputEvent::Type;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
        return PointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? POINTER_DOWN : POINTER_UP, event.button.x,
                            event.button.y);
    case SDL_MOUSEMOTION: return PointerEvent(POINTER_MOVE, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: {
        InputEvent wheel = PointerEvent(WHEEL, event.wheel.mouseX, event.wheel.mouseY);
        // The precise values keep the fractions of a notch that smooth scrolling sends.
        wheel.wheelX = event.wheel.preciseX;
        wheel.wheelY = event.wheel.preciseY;
        return wheel;
    }
    case SDL_KEYDOWN: return KeyEvent(KEY_DOWN, event.key);
    case SDL_KEYUP: return KeyEvent(KEY_UP, event.key);
    case SDL_TEXTINPUT: return InputEvent{.type = TEXT, .text = event.text.text};
    case SDL_TEXTEDITING: return InputEvent{.type = COMPOSITION, .text = event.edit.text};
    case SDL_TEXTEDITING_EXT: {
        // This text is allocated by SDL and left to the receiver to free, unlike that of
        // SDL_TEXTEDITING, which lies inside the event.
        const std::unique_ptr<char, void (*)(void*)> text(event.editExt.text, SDL_free);
        return InputEvent{.type = COMPOSITION, .text = text.get()};
    }
    case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window.event);
    case SDL_QUIT: return InputEvent{.type = CLOSE};
    default: return std::nullopt;
    }
}

// `minimized` lets through only real changes, so MINIMIZE and RESTORE alternate, beginning with
// MINIMIZE. As it changes only here, IsMinimized is as fresh as the last Poll.
std::optional<InputEvent> Window::TranslateWindowEvent(int kind)
{
    using enum InputEvent::Type;
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent{.type = RESIZE, .width = Width(), .height = Height()};
    case SDL_WINDOWEVENT_MINIMIZED:
        if (std::exchange(minimized, true)) return std::nullopt;
        return InputEvent{.type = MINIMIZE};
    // These also come when a window that was in view changes its size.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        if (!std::exchange(minimized, false)) return std::nullopt;
        return InputEvent{.type = RESTORE};
    default: return std::nullopt;
    }
}

void Window::SetKeepAwake(bool keepAwake)
{
    if (!current) return;
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::StartTextInput(float left, float bottom, float width, float height)
{
    if (!current) return;
    const auto units = [scale = current->PixelsPerUnit()](float pixels) { return static_cast<int>(pixels / scale); };
    // From y up to SDL's y down: with a height of 1440, a field 60 high at bottom 200 has its top
    // at 1440 - 200 - 60 = 1180 pixels, or 590 units at scale 2.
    const float top = static_cast<float>(current->Height()) - bottom - height;
    const SDL_Rect area{units(left), units(top), units(width), units(height)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::StopTextInput()
{
    if (current) SDL_StopTextInput();
}

} // namespace tw
