/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL events into engine input events.
 * The constructor starts video, creates the window and then the context, and Impl undoes those
 * steps in reverse, even when construction fails partway. Each PollEvents call first applies
 * cursor requests held by Input, then drains the SDL queue into it. Mouse and finger positions are
 * pushed in drawable pixels, not screen coordinates. Quit and resize are only recorded as flags
 * for the main loop to read, while Swap presents the frame and picks up vertical sync changes.
 */
#include "platform/render/Window.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/RenderSettings.h"

#include <SDL2/SDL.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine
{
namespace
{
/// Shows the PNG at `path` as the window's icon; a file that cannot be read leaves the system's.
void SetIcon(SDL_Window* window, const std::string& path)
{
    int w = 0;
    int h = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels)
    {
        Log::Warning("The window icon {} could not be read", path);
        return;
    }
    // The surface borrows the pixel buffer instead of copying it, so the pixels may be freed only
    // after the surface is gone. The row pitch is w * 4 because the image was decoded to four
    // bytes per pixel.
    if (SDL_Surface* icon =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32))
    {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
}

// Maps physical key positions, not the characters a layout prints on them. The range arithmetic
// relies on the Key values for letters, 1 to 9 and F1 to F12 being consecutive, in the same order
// as SDL's: SDL_SCANCODE_C is A + 2 and so becomes Key::A + 2. Keys with no match give Key::None,
// which PollEvents drops.
Key FromScancode(SDL_Scancode code)
{
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Alpha1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code)
    {
    // SDL places 0 after 9, so it falls outside the range that starts at 1 and needs its own case.
    case SDL_SCANCODE_0:
        return Key::Alpha0;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_ESCAPE:
    // The Android back button arrives as this scancode and acts as Escape.
    case SDL_SCANCODE_AC_BACK:
        return Key::Escape;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
        return Key::Backspace;
    case SDL_SCANCODE_DELETE:
        return Key::Delete;
    case SDL_SCANCODE_INSERT:
        return Key::Insert;
    case SDL_SCANCODE_HOME:
        return Key::Home;
    case SDL_SCANCODE_END:
        return Key::End;
    case SDL_SCANCODE_PAGEUP:
        return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
        return Key::PageDown;
    case SDL_SCANCODE_LSHIFT:
        return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
        return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
        return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
        return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
        return Key::RightAlt;
    case SDL_SCANCODE_CAPSLOCK:
        return Key::CapsLock;
    case SDL_SCANCODE_MINUS:
        return Key::Minus;
    case SDL_SCANCODE_EQUALS:
        return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
        return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
        return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
        return Key::Backslash;
    case SDL_SCANCODE_SEMICOLON:
        return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
        return Key::Quote;
    case SDL_SCANCODE_COMMA:
        return Key::Comma;
    case SDL_SCANCODE_PERIOD:
        return Key::Period;
    case SDL_SCANCODE_SLASH:
        return Key::Slash;
    case SDL_SCANCODE_GRAVE:
        return Key::BackQuote;
    default:
        return Key::None;
    }
}

MouseButton FromSdlButton(Uint8 button)
{
    switch (button)
    {
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return MouseButton::Left;
    }
}
} // namespace

// Owns the SDL resources. Each member is set only once its step has succeeded, so the destructor
// can clean up after a constructor that threw halfway.
struct Window::Impl
{
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;
    bool driverHint = false;

    // Scales screen coordinates to drawable pixels, for positions and for relative motion alike.
    // With a 1280x720 window and a 2560x1440 drawable, (100, 50) becomes (200, 100). A window of
    // zero size uses a factor of 1 to avoid dividing by zero.
    glm::vec2 ToPixels(float x, float y) const
    {
        int w = 0, h = 0, dw = 0, dh = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &dw, &dh);
        float sx = w > 0 ? static_cast<float>(dw) / static_cast<float>(w) : 1.0f;
        float sy = h > 0 ? static_cast<float>(dh) / static_cast<float>(h) : 1.0f;
        return {x * sx, y * sy};
    }

    ~Impl()
    {
        if (context)
        {
            // Closed is announced while the context still exists; the context then goes before its
            // window, and the window before the video subsystem.
            GraphicsContext::Closed();
            SDL_GL_DeleteContext(context);
        }
        if (window)
            SDL_DestroyWindow(window);
        if (videoStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (driverHint)
            SDL_ResetHint(SDL_HINT_VIDEODRIVER); // the next window chooses afresh
    }
};

// Needs no Window object, since the box has no parent. It returns silently when neither display
// variable is set, or when the environment selects a driver that shows nothing.
void Window::ShowError(const std::string& title, const std::string& message)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return;
    if (driver && (std::string(driver) == "dummy" || std::string(driver) == "offscreen"))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Window::Window(const WindowOptions& options) : m_Impl(std::make_unique<Impl>())
{
    const char* env = std::getenv("SDL_VIDEODRIVER");
    // Remembers whether the caller or the environment named a driver; an empty variable counts as
    // no choice. The answer decides below whether an invisible driver is acceptable.
    bool driverChosen = !options.videoDriver.empty() || (env && *env);
    if (!options.videoDriver.empty())
    {
        // Override priority lets the option win over the environment variable. The hint is global
        // to the process and must be in place before video starts, so driverHint marks it for
        // resetting later.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, options.videoDriver.c_str(), SDL_HINT_OVERRIDE);
        m_Impl->driverHint = true;
    }
    // Touches and the mouse are separate pointers: neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL by default asks X11 window managers to suspend compositing for its windows; "0" turns
    // that request off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Exception(fmt::format("No display could be opened ({}); run with a display, or with "
                                    "SDL_VIDEODRIVER=offscreen to draw off screen.",
                                    SDL_GetError()));
    // Set before the next check can throw, so that the subsystem is shut down again on that path.
    m_Impl->videoStarted = true;
    std::string_view driver = SDL_GetCurrentVideoDriver();
    // SDL falls back to drawing into memory when there is no display; a window nobody sees
    // must be asked for.
    if (!driverChosen && (driver == "offscreen" || driver == "dummy"))
        throw Exception(
            "No display found: set DISPLAY, or run with SDL_VIDEODRIVER=offscreen to draw off screen.");

    // These attributes are read when the window and context are created, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    // Desktop fullscreen keeps the display's current resolution instead of switching to the
    // requested width and height.
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_Impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
    if (!m_Impl->window)
        throw Exception(fmt::format("The window could not be opened ({}).", SDL_GetError()));
    if (!options.iconPath.empty())
        SetIcon(m_Impl->window, options.iconPath);
    m_Impl->context = SDL_GL_CreateContext(m_Impl->window);
    if (!m_Impl->context)
        throw Exception(fmt::format("No OpenGL ES 3.0 context could be made ({}).", SDL_GetError()));
    // Comes after the context exists and is current. If creation failed, the context stays null
    // and the destructor does not announce a close either.
    GraphicsContext::Opened();
    m_Fullscreen = options.fullscreen;
    SetVsync(options.vsync);
    // The settings take over from the options once they change.
    m_AppliedVSync = RenderSettings::VSyncCount();

    m_MouseAsFinger = options.mouseAsFinger;
    // Playing with the mouse as a finger counts as having a touch screen, even with no touch
    // device attached.
    Input::SetTouchScreenPresent(m_MouseAsFinger || SDL_GetNumTouchDevices() > 0);
    glm::ivec2 size = DrawableSize();
    // Gives Input the size at once, so it is known before the first PollEvents.
    Input::Push(InputEvent::Resize(glm::vec2(size)));
    Log::Info("Window {}x{} pixels on '{}'", size.x, size.y, driver);
}

Window::~Window() = default;

// Far from the ids that touch devices give their fingers.
const std::int64_t Window::kMouseFinger = -7001;

void Window::PollEvents()
{
    // Input holds what the game asked for and the members hold what was last applied, so SDL is
    // called only when the two differ.
    if (Input::CursorLocked() != m_CursorLocked)
        SetCursorLocked(Input::CursorLocked());
    if (Input::CursorVisible() != m_CursorVisible)
        SetCursorVisible(Input::CursorVisible());
    // Until the input state knows the size (again, after an engine restart), say it.
    if (glm::vec2 size(DrawableSize()); Input::ScreenSize() != size)
        Input::Push(InputEvent::Resize(size));

    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        switch (e.type)
        {
        case SDL_QUIT:
            m_QuitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            {
                m_Resized = true;
                // The size is queried again because the event carries screen coordinates, while
                // Input works in pixels.
                Input::Push(InputEvent::Resize(glm::vec2(DrawableSize())));
            }
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                     e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            {
                m_Focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                Input::Push(InputEvent::Focus(m_Focused));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        {
            InputEvent ev = e.type == SDL_KEYDOWN ? InputEvent::KeyDown(FromScancode(e.key.keysym.scancode))
                                                  : InputEvent::KeyUp(FromScancode(e.key.keysym.scancode));
            ev.repeat = e.key.repeat != 0;
            if (ev.key != Key::None)
                Input::Push(ev);
            break;
        }
        case SDL_TEXTINPUT:
            Input::Push(InputEvent::TextInput(e.text.text));
            break;
        case SDL_MOUSEMOTION:
            // Mouse events that SDL made up from touches are skipped, since the finger events
            // already report them.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            if (m_MouseAsFinger)
            {
                // A finger has no hover, so motion counts only while the left button is held.
                if (m_MouseFingerDown)
                    Input::Push(InputEvent::FingerMove(
                        kMouseFinger,
                        m_Impl->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                        m_Impl->ToPixels(static_cast<float>(e.motion.xrel),
                                         static_cast<float>(e.motion.yrel))));
                break;
            }
            Input::Push(InputEvent::MouseMove(
                m_Impl->ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                m_Impl->ToPixels(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel))));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        {
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            glm::vec2 p = m_Impl->ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            MouseButton b = FromSdlButton(e.button.button);
            if (m_MouseAsFinger)
            {
                if (b != MouseButton::Left)
                    break;
                // Remembers the press so that motion between down and up is sent as finger moves
                // under the same id.
                m_MouseFingerDown = e.type == SDL_MOUSEBUTTONDOWN;
                Input::Push(m_MouseFingerDown ? InputEvent::FingerDown(kMouseFinger, p)
                                              : InputEvent::FingerUp(kMouseFinger, p));
                break;
            }
            Input::Push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MouseDown(p, b)
                                                      : InputEvent::MouseUp(p, b));
            break;
        }
        case SDL_MOUSEWHEEL:
        {
            // With flipped ("natural") scrolling SDL reports the opposite sign, so a preciseY of
            // 1.5 is passed on as -1.5.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Push(InputEvent::Wheel({sign * e.wheel.preciseX, sign * e.wheel.preciseY}));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                break;
            glm::vec2 size(DrawableSize());
            // SDL gives touch positions as fractions of the window: x = 0.25 on a 1280 pixel wide
            // surface is pixel 320. The movement deltas below are scaled the same way.
            glm::vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
            auto id = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                Input::Push(InputEvent::FingerDown(id, p));
            else if (e.type == SDL_FINGERUP)
                Input::Push(InputEvent::FingerUp(id, p));
            else
                Input::Push(InputEvent::FingerMove(id, p, {e.tfinger.dx * size.x, e.tfinger.dy * size.y}));
            break;
        }
        default:
            break;
        }
    }
}

void Window::Swap()
{
    if (int vsync = RenderSettings::VSyncCount(); vsync != m_AppliedVSync)
    {
        // Stored before the attempt, so a value the driver refuses is tried and logged once
        // instead of on every frame.
        m_AppliedVSync = vsync;
        if (SDL_GL_SetSwapInterval(vsync) != 0)
            Log::Warning("Vertical sync {} could not be set: {}", vsync, SDL_GetError());
    }
    SDL_GL_SwapWindow(m_Impl->window);
}

void Window::MakeCurrent()
{
    SDL_GL_MakeCurrent(m_Impl->window, m_Impl->context);
}

bool Window::TakeResized()
{
    // Reads and clears the flag in one step, so several resizes between two calls are reported as
    // one.
    return std::exchange(m_Resized, false);
}

glm::ivec2 Window::DrawableSize() const
{
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(m_Impl->window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::Size() const
{
    int w = 0, h = 0;
    SDL_GetWindowSize(m_Impl->window, &w, &h);
    return {w, h};
}

// Compares widths only: 2560 pixels across 1280 screen units gives 2. A zero width gives 1.
float Window::PixelDensity() const
{
    glm::ivec2 s = Size();
    return s.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(s.x) : 1.0f;
}

float Window::DisplayDpi() const
{
    float dpi = 0;
    int display = SDL_GetWindowDisplayIndex(m_Impl->window);
    // A negative index means SDL could not tell which display the window is on. The value asked
    // for is the diagonal density; the horizontal and vertical ones are passed as null.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0)
        return 0;
    return dpi;
}

void Window::SetTitle(const std::string& title)
{
    SDL_SetWindowTitle(m_Impl->window, title.c_str());
}

void Window::SetFullscreen(bool fullscreen)
{
    // The flag changes only on success, so Fullscreen keeps reporting the real state after a
    // refusal.
    if (SDL_SetWindowFullscreen(m_Impl->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        m_Fullscreen = fullscreen;
    else
        Log::Warning("Fullscreen could not be set: {}", SDL_GetError());
}

// Sets the interval directly and leaves m_AppliedVSync alone, so the choice lasts until the value
// in RenderSettings next changes.
bool Window::SetVsync(bool on)
{
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

void Window::SetCursorLocked(bool locked)
{
    // Both the member and Input take the new value, so a direct call is not seen as a pending
    // request by the next PollEvents. They keep it even if SDL refuses, which avoids a retry and a
    // warning every frame.
    m_CursorLocked = locked;
    Input::SetCursorLocked(locked);
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0)
        Log::Warning("The cursor could not be {}: {}", locked ? "locked" : "released", SDL_GetError());
}

void Window::SetCursorVisible(bool visible)
{
    m_CursorVisible = visible;
    Input::SetCursorVisible(visible);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

std::string Window::DriverName() const
{
    // SDL returns null when video is not running, and a std::string must not be built from null.
    const char* name = SDL_GetCurrentVideoDriver();
    return name ? name : "";
}

} // namespace engine
