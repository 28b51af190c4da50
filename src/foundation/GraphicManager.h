/*
 * Keeps the chosen graphics settings in memory and offers separate steps to store and to apply
 * them. The getters and setters touch only the members, so an options screen can change several
 * values and then call Apply and Save once.
 */
#pragma once

#include "foundation/GraphicSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"

/// Kept-alive: the stored graphics settings, applied to every match scene after it loads (the
/// menu and the loading scene keep what the platform has).
class GraphicManager : public engine::Component
{
public:
    static constexpr const char* kClassName = "GraphicManager";
    static GraphicManager* Instance() { return m_Instance; }

    TessarokGame::Graphic::GraphicQuality Quality() const { return m_Quality; }
    void SetQuality(TessarokGame::Graphic::GraphicQuality v) { m_Quality = v; }
    TessarokGame::Graphic::GraphicRenderingDistance RenderingDistance() const { return m_RenderingDistance; }
    void SetRenderingDistance(TessarokGame::Graphic::GraphicRenderingDistance v) { m_RenderingDistance = v; }
    TessarokGame::Graphic::GraphicAAMethod AAMethod() const { return m_AAMethod; }
    void SetAAMethod(TessarokGame::Graphic::GraphicAAMethod v) { m_AAMethod = v; }
    TessarokGame::Graphic::GraphicVerticalSync VerticalSync() const { return m_VerticalSync; }
    void SetVerticalSync(TessarokGame::Graphic::GraphicVerticalSync v) { m_VerticalSync = v; }

    // Writes to the store only; the members change with Load.
    void Init();
    // Replaces all four settings, dropping changes that were not saved.
    void Load();
    // Stores the members without applying them.
    void Save();
    void Apply();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static GraphicManager* m_Instance;
    bool m_Kept = false;
    // Looked up again on every scene load; while it is empty, Apply does nothing.
    engine::Ref<engine::Camera> m_ActiveCamera;
    // These initial values last until Load runs in OnStart.
    TessarokGame::Graphic::GraphicQuality m_Quality = TessarokGame::Graphic::GraphicQuality::VeryHigh;
    TessarokGame::Graphic::GraphicRenderingDistance m_RenderingDistance =
        TessarokGame::Graphic::GraphicRenderingDistance::Long;
    TessarokGame::Graphic::GraphicAAMethod m_AAMethod = TessarokGame::Graphic::GraphicAAMethod::FXAA;
    TessarokGame::Graphic::GraphicVerticalSync m_VerticalSync =
        TessarokGame::Graphic::GraphicVerticalSync::On;
};
