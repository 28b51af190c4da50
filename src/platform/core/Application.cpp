/*
 * Holds the application's process-wide state behind static functions: the quit request, the focus
 * and the folders. A change of focus is passed on to the pause listeners, and a static reset
 * restores the quit flag, focus and listeners between runs.
 */
#include "platform/core/Application.h"

#include "platform/core/StaticReset.h"

namespace engine
{
namespace
{
struct AppState
{
    bool quit = false;
    bool focused = true;
    std::string dataPath = ".";
    std::string contentPath = "content";
    std::string generatedPath = "generated";
    Event<bool> pause;
};
AppState& State()
{
    // Built on first use, so it also works when called while other statics are still being set up.
    static AppState state;
    return state;
}
} // namespace

void Application::Quit()
{
    State().quit = true;
}
bool Application::IsQuitRequested()
{
    return State().quit;
}
std::string Application::Platform()
{
    return "Linux";
}
const std::string& Application::PersistentDataPath()
{
    return State().dataPath;
}
void Application::SetPersistentDataPath(std::string path)
{
    State().dataPath = std::move(path);
}
const std::string& Application::ContentPath()
{
    return State().contentPath;
}
void Application::SetContentPath(std::string path)
{
    State().contentPath = std::move(path);
}
const std::string& Application::GeneratedPath()
{
    return State().generatedPath;
}
void Application::SetGeneratedPath(std::string path)
{
    State().generatedPath = std::move(path);
}
Event<bool>& Application::OnApplicationPause()
{
    return State().pause;
}
void Application::SetFocused(bool focused)
{
    // Repeated reports of the same focus raise no event.
    if (focused == State().focused)
        return;
    // Stored before the event, so that listeners asking IsFocused get the new answer.
    State().focused = focused;
    State().pause.Invoke(!focused);
}
bool Application::IsFocused()
{
    return State().focused;
}
void Application::Reset()
{
    // The three folders are left as they were set.
    State().quit = false;
    State().focused = true;
    State().pause.RemoveAllListeners();
}

namespace
{
const bool g_Registered = StaticReset::Register(&Application::Reset);
}

} // namespace engine
