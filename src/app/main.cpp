#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/Allocator.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Window.h"
#include "platform/ui/EventSystem.h"
#include "scenes/GameBootstrap.h"

#include <CLI/CLI.hpp>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace
{
std::atomic<bool> g_Terminate{false};

void OnSignal(int)
{
    g_Terminate = true;
}

/// Runs frames until the window closes, the game quits or a signal asks it to stop.
void RunLoop(engine::Window& window, engine::Engine& engine)
{
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    int vsync = -1;
    while (!g_Terminate && !window.QuitRequested() && !engine::Application::IsQuitRequested())
    {
        window.PollEvents();
        if (vsync != engine::RenderSettings::VSyncCount())
        {
            vsync = engine::RenderSettings::VSyncCount();
            window.SetVsync(vsync > 0);
        }
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A stall (a window drag, a debugger) must not become one huge step of game time.
        engine.Frame(dt > 0.1f ? 0.1f : dt);
        window.Swap();
    }
}
} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Tessarok: hold the line against the dead."};
    GameOptions options;
    std::string dataDir;
    bool version = false;
    app.add_flag("--touch", options.touch, "Touch controls, with the mouse as a finger");
    app.add_flag("--fullscreen", options.fullscreen, "Start in full screen");
    app.add_flag("--offline", options.offline, "Do not sign in to the game services");
    app.add_option("--data-dir", dataDir, "Folder for the profile, settings and log");
    app.add_flag("--version", version, "Print the version and exit");
    CLI11_PARSE(app, argc, argv);
    if (version)
    {
        std::cout << "tessarok " << TESSAROK_VERSION << std::endl;
        return 0;
    }
    options.dataDir = dataDir;

    // Without a display there is nothing to open; say so before the video drivers go looking.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    {
        std::cerr
            << "tessarok: No display found: set DISPLAY, or run with SDL_VIDEODRIVER=offscreen to draw off "
               "screen."
            << std::endl;
        return 1;
    }
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    engine::TuneAllocator();
    try
    {
        // The data folder first: a second copy of the game stops before it opens a window.
        GameBootstrap bootstrap(options);
        engine::WindowOptions windowOptions;
        windowOptions.fullscreen = options.fullscreen;
        windowOptions.mouseAsFinger = options.touch;
        // Beside the content, where the build and an install both put the icon theme's sizes.
        windowOptions.iconPath = (GameBootstrap::DefaultContentDir().parent_path().parent_path() /
                                  "icons/hicolor/64x64/apps/tessarok.png")
                                     .string();
        engine::Window window(windowOptions);
        {
            engine::SceneRenderer scene;
            engine::Renderer2D renderer;
            engine::Engine engine;
            // The 3D pass first: the interface draws over the finished frame.
            scene.Install(engine);
            engine::ui::EventSystem::Install(engine, &renderer);
            bootstrap.Start(engine);
            RunLoop(window, engine);
            bootstrap.SaveSettings();
        }
    }
    catch (const std::exception& e)
    {
        std::cerr << "tessarok: " << e.what() << std::endl;
        engine::Window::ShowError("Tessarok", e.what());
        return 1;
    }
    return 0;
}
