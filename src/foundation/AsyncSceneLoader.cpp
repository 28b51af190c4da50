/*
 * Passes the target scene's name through a static string and opens the loading scene, while the
 * kept instance relays the engine's scene-loaded notification to onChangeScene.
 */
#include "foundation/AsyncSceneLoader.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticReset.h"

AsyncSceneLoader* AsyncSceneLoader::m_Instance = nullptr;
std::string AsyncSceneLoader::MapToLoad;
std::optional<std::string> AsyncSceneLoader::CurrentMap;
engine::Event<> AsyncSceneLoader::onChangeScene;

namespace
{
const bool g_Registered = engine::StaticReset::Register(&AsyncSceneLoader::Reset);
}

void AsyncSceneLoader::Reset()
{
    MapToLoad.clear();
    CurrentMap.reset();
    onChangeScene.RemoveAllListeners();
}

void AsyncSceneLoader::LoadScene(const std::string& mapName)
{
    // Stored before the switch, so that the name is in place when the loading scene comes to read
    // it.
    MapToLoad = mapName;
    engine::Engine::Current().LoadScene("SceneLoader");
}

void AsyncSceneLoader::OnCreate()
{
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void AsyncSceneLoader::OnStart()
{
    // A duplicate must not subscribe: each scene load would then be announced twice.
    if (!m_Kept)
        return;
    engine::Engine::Current().sceneLoaded.AddListener(*this, [](engine::Scene&) { onChangeScene.Invoke(); });
    // Reported last, so whoever waits for this name finds the relay already attached.
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void AsyncSceneLoader::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}
