#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

struct WindowOptions
{
    std::string title = "Tessarok";
    /// Size in screen coordinates; the drawable may have more pixels on a dense display.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
    /// A video driver to use instead of the system's choice ("offscreen" draws into memory
    /// with no display). Empty: the SDL_VIDEODRIVER variable, else a real display.
    std::string videoDriver;
    /// The left mouse button acts as one finger (touch controls on a desktop); the game then
    /// also takes the screen for a touch screen.
    bool mouseAsFinger = false;
    /// A PNG shown as the window's icon; empty, or a file that cannot be read: the system's.
    std::string iconPath;
};

/// The window and its OpenGL ES 3.0 context. Makes our input events from the system's and
/// pushes them to `Input`, applies the cursor requests of `Input`, and reports quit, resize and
/// focus. One window at a time. Without a display it throws `Exception` with one line that
/// says so. A main loop:
///
///     TuneAllocator();
///     Window window(options);              // the context is current from here on
///     Renderer2D renderer;
///     Engine engine;
///     ui::EventSystem::Install(engine, &renderer);
///     while (!window.QuitRequested())
///     {
///         window.PollEvents();             // to Input; taken in by the frame's Input phase
///         engine.Frame(seconds);           // routes pointers, runs the game, draws the UI
///         window.Swap();
///     }
///
/// Drawing resources (renderer, textures, targets) go before the window.
class Window
{
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// A message box for a failure that ends the program before (or without) a window; does
    /// nothing where the system has no display to show it on.
    static void ShowError(const std::string& title, const std::string& message);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Takes the system's events (pushing them to `Input`) and applies the cursor requests.
    void PollEvents();
    /// Shows what was drawn. Applies the vertical sync of `RenderSettings` whenever it has
    /// changed since the window opened or last applied it.
    void Swap();
    /// Binds the window's own surface for drawing.
    void MakeCurrent();

    /// The finger id of the mouse when it acts as a finger.
    static const std::int64_t kMouseFinger;

    bool QuitRequested() const { return m_QuitRequested; }
    void RequestQuit() { m_QuitRequested = true; }
    /// True once per resize, reset by reading.
    bool TakeResized();
    bool HasFocus() const { return m_Focused; }

    /// The drawing surface in pixels.
    glm::ivec2 DrawableSize() const;
    /// The window in screen coordinates.
    glm::ivec2 Size() const;
    /// Pixels per screen coordinate (above 1 on dense displays that scale windows).
    float PixelDensity() const;
    /// Dots per inch of the display, 0 when the system does not say.
    float DisplayDpi() const;

    void SetTitle(const std::string& title);
    void SetFullscreen(bool fullscreen);
    bool Fullscreen() const { return m_Fullscreen; }
    /// Returns false when the driver refuses the setting.
    bool SetVsync(bool on);
    void SetCursorLocked(bool locked);
    void SetCursorVisible(bool visible);
    /// The video driver in use ("x11", "wayland", "offscreen", ...).
    std::string DriverName() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
    bool m_MouseAsFinger = false;
    bool m_MouseFingerDown = false;
    bool m_QuitRequested = false;
    bool m_Resized = false;
    bool m_Focused = true;
    bool m_Fullscreen = false;
    bool m_CursorLocked = false;
    bool m_CursorVisible = true;
    int m_AppliedVSync = 1;
};

} // namespace engine
