/*
 * Moves the graphics settings between the store, the members and the renderer. At start the kept
 * instance stores defaults if none are marked as set, loads the values and applies them; after
 * that a listener applies them on each scene load. A changed member reaches the renderer at the
 * next Apply and outlasts the run only after Save.
 */
#include "foundation/GraphicManager.h"

#include "foundation/DependencyController.h"
#include "foundation/KeptAlive.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSettings.h"
#include "platform/storage/SettingsStore.h"

using namespace TessarokGame::Graphic;

GraphicManager* GraphicManager::m_Instance = nullptr;

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}
} // namespace

void GraphicManager::OnCreate()
{
    // Only records whether this instance was kept; OnStart does the work and stops early for a
    // duplicate.
    m_Kept = TessarokGame::KeepFirstInstance(*this, m_Instance);
}

void GraphicManager::OnStart()
{
    if (!m_Kept)
        return;
    engine::Engine::Current().sceneLoaded.AddListener(*this,
                                                      [this](engine::Scene&)
                                                      {
                                                          // The camera is looked up before Apply, which would
                                                          // otherwise work on the reference from the previous
                                                          // scene.
                                                          m_ActiveCamera = engine::Camera::Main();
                                                          Apply();
                                                      });
    m_ActiveCamera = engine::Camera::Main();
    // Init has to come first: on a first run it stores rendering distance 1 (Medium), while Load
    // without it would fall back to 2 (Long).
    Init();
    Load();
    // The level the player chose is the renderer's from the start, the menu's too (`Apply`
    // leaves the menu's settings alone): a lower level never first makes what a higher one
    // needs, its shadow map and shaders, to keep them for the rest of the run.
    engine::RenderSettings::SetQualityLevel(static_cast<int>(m_Quality));
    // Covers the scene that is already active, whose load may precede the listener.
    Apply();
    DependencyController::SetLoaded(kClassName, DependencyType::Global);
}

void GraphicManager::OnDestroy()
{
    TessarokGame::ForgetInstance(*this, m_Instance);
}

void GraphicManager::Init()
{
    if (Store().GetInt("GraphicsSet", 0) != 0)
        return;
    Store().SetInt("GraphicQuality", 4);
    Store().SetInt("GraphicRenderingDistance", 1);
    Store().SetInt("GraphicAAMethod", 1);
    Store().SetInt("GraphicVerticalSync", 1);
    Store().SetInt("GraphicsSet", 1);
    Store().Save();
}

void GraphicManager::Load()
{
    m_Quality = static_cast<GraphicQuality>(Store().GetInt("GraphicQuality", 4));
    m_RenderingDistance =
        static_cast<GraphicRenderingDistance>(Store().GetInt("GraphicRenderingDistance", 2));
    m_AAMethod = static_cast<GraphicAAMethod>(Store().GetInt("GraphicAAMethod", 1));
    m_VerticalSync = static_cast<GraphicVerticalSync>(Store().GetInt("GraphicVerticalSync", 1));
}

void GraphicManager::Save()
{
    Store().SetInt("GraphicQuality", static_cast<int>(m_Quality));
    Store().SetInt("GraphicRenderingDistance", static_cast<int>(m_RenderingDistance));
    Store().SetInt("GraphicAAMethod", static_cast<int>(m_AAMethod));
    Store().SetInt("GraphicVerticalSync", static_cast<int>(m_VerticalSync));
    // Without this mark the next Init would overwrite the saved values with the defaults.
    Store().SetInt("GraphicsSet", 1);
    Store().Save();
}

void GraphicManager::Apply()
{
    auto& engine = engine::Engine::Current();
    const std::string& scene = engine.ActiveScene().Name();
    // Without a camera nothing at all is applied, not even the settings that do not need one.
    if (scene == "Main" || scene == "SceneLoader" || !m_ActiveCamera)
        return;
    engine::RenderSettings::SetQualityLevel(static_cast<int>(m_Quality));

    // Filters are only switched on or off, not created, so the setting changes nothing in a scene
    // without one.
    if (m_AAMethod == GraphicAAMethod::None || m_AAMethod == GraphicAAMethod::FXAA)
        for (auto* filter : engine.ActiveScene().FindObjectsOfType<engine::FxaaFilter>(true))
            filter->SetEnabled(m_AAMethod == GraphicAAMethod::FXAA);

    // Clip plane and fog change together: the nearer the cut, the denser the fog that veils it,
    // from 250 with 0.03 to 50 with 0.06. A number outside the enum matches no case and leaves
    // both as they were.
    switch (m_RenderingDistance)
    {
    case GraphicRenderingDistance::Long:
        m_ActiveCamera->farClipPlane = 250;
        engine::RenderSettings::SetFogDensity(0.03f);
        break;
    case GraphicRenderingDistance::Medium:
        m_ActiveCamera->farClipPlane = 100;
        engine::RenderSettings::SetFogDensity(0.05f);
        break;
    case GraphicRenderingDistance::Short:
        m_ActiveCamera->farClipPlane = 50;
        engine::RenderSettings::SetFogDensity(0.06f);
        break;
    }

    if (m_VerticalSync == GraphicVerticalSync::On)
        engine::RenderSettings::SetVSyncCount(1);
    else if (m_VerticalSync == GraphicVerticalSync::Off)
        engine::RenderSettings::SetVSyncCount(0);
}
