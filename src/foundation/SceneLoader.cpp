#include "foundation/SceneLoader.h"

#include "foundation/AsyncSceneLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cctype>

namespace
{
bool IsBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
} // namespace

void SceneLoader::OnCreate()
{
    // The previous scene may have left the time scale at 0, 0.1 or 5.
    engine::Time::SetTimeScale(1);
}

void SceneLoader::OnStart()
{
    StartRoutine(CoLoad());
}

engine::Routine SceneLoader::CoLoad()
{
    co_await engine::Seconds(1);
    if (IsBlank(AsyncSceneLoader::MapToLoad))
        AsyncSceneLoader::MapToLoad = "Main";
    auto load = engine::Engine::Current().LoadSceneAsync(AsyncSceneLoader::MapToLoad);
    load->allowSceneActivation = false;
    while (load->progress < 0.9f && !load->failed)
        co_await engine::NextFrame();
    if (load->failed && AsyncSceneLoader::MapToLoad != "Main")
    {
        // A scene that cannot be loaded leaves the player at the menu, not on this screen.
        AsyncSceneLoader::MapToLoad = "Main";
        load = engine::Engine::Current().LoadSceneAsync("Main");
        load->allowSceneActivation = false;
        while (load->progress < 0.9f && !load->failed)
            co_await engine::NextFrame();
    }
    co_await engine::Seconds(3);
    AsyncSceneLoader::CurrentMap = AsyncSceneLoader::MapToLoad;
    load->allowSceneActivation = true;
}
