#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

/// Kept-alive: the one entry for every scene change after boot. It names the target and opens
/// the loading scene, which loads the target in the background and activates it.
class AsyncSceneLoader : public engine::Component
{
public:
    static constexpr const char* kClassName = "AsyncSceneLoader";
    static AsyncSceneLoader* Instance() { return m_Instance; }

    /// The scene the loading scene loads next.
    static std::string MapToLoad;
    /// The scene last activated by the loading scene; unset until the first such activation.
    static std::optional<std::string> CurrentMap;
    /// Raised after every scene load.
    static engine::Event<> onChangeScene;

    /// Sets the target and switches at once, without fade, to "SceneLoader".
    static void LoadScene(const std::string& mapName);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void Reset();

private:
    static AsyncSceneLoader* m_Instance;
    bool m_Kept = false;
};
