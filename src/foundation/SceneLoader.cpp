/*
 * Drives a loading screen from one coroutine that steps through three stages, while the frame
 * callback turns the current stage into a bar position. CoLoad writes the stage and the load
 * handle, and OnFrame reads them. OnStart records the start time before the coroutine begins,
 * because the first stage is measured from it.
 */
#include "foundation/SceneLoader.h"

#include "foundation/AsyncSceneLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cctype>

namespace
{
bool IsBlank(const std::string& text)
{
    // Empty text counts as blank too, since all_of over nothing is true.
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
    m_StageStart = engine::Time::GameTime();
    StartRoutine(CoLoad());
}

void SceneLoader::OnFrame()
{
    const float since = static_cast<float>(engine::Time::GameTime() - m_StageStart);
    float progress = 0;
    switch (m_Stage)
    {
    case Stage::Waiting:
        progress = 0.15f * std::clamp(since, 0.0f, 1.0f);
        break;
    case Stage::Loading:
        // The load counts as ready at 0.9, so dividing by 0.9 fills this stage's share: a load at
        // 0.45 gives 0.15 + 0.55 * 0.5 = 0.425.
        progress = 0.15f + 0.55f * std::clamp(m_Load ? m_Load->progress / 0.9f : 0.0f, 0.0f, 1.0f);
        break;
    case Stage::Holding:
        progress = 0.7f + 0.3f * std::clamp(since / 3, 0.0f, 1.0f);
        break;
    }
    // Keeps the bar from falling back when the second load, of "Main", starts again from a lower
    // progress.
    m_Progress = std::max(m_Progress, progress);
    if (engine::ui::Widget* fill = progressFill.Get())
        fill->anchorMax.x = m_Progress;
}

engine::Routine SceneLoader::CoLoad()
{
    co_await engine::Seconds(1);
    if (IsBlank(AsyncSceneLoader::MapToLoad))
        AsyncSceneLoader::MapToLoad = "Main";
    auto load = engine::Engine::Current().LoadSceneAsync(AsyncSceneLoader::MapToLoad);
    load->allowSceneActivation = false;
    m_Load = load;
    m_Stage = Stage::Loading;
    while (load->progress < 0.9f && !load->failed)
        co_await engine::NextFrame();
    if (load->failed && AsyncSceneLoader::MapToLoad != "Main")
    {
        // A scene that cannot be loaded leaves the player at the menu, not on this screen.
        AsyncSceneLoader::MapToLoad = "Main";
        load = engine::Engine::Current().LoadSceneAsync("Main");
        load->allowSceneActivation = false;
        m_Load = load;
        while (load->progress < 0.9f && !load->failed)
            co_await engine::NextFrame();
    }
    m_Stage = Stage::Holding;
    m_StageStart = engine::Time::GameTime();
    co_await engine::Seconds(3);
    // Written before activation is allowed, so the name is already in place when the new scene
    // comes in.
    AsyncSceneLoader::CurrentMap = AsyncSceneLoader::MapToLoad;
    load->allowSceneActivation = true;
}
