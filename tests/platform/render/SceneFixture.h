/*
 * Sets up what a 3D drawing test needs on top of the GL fixture and takes it down again in a fixed
 * order. The scene renderer is installed into the engine, so running an engine frame also draws
 * the active scene into the shared target. The helpers only add objects to that scene; nothing
 * appears until Draw or another frame runs.
 */
#pragma once

#include "GlFixture.h"
#include "SampleModels.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/models/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Skybox.h"

#include <memory>

/// A drawing context with an engine, a scene renderer drawing into the 1280×720 target, and
/// helpers that build a lit scene: a sky, a warm sun, a camera and simple shapes.
class SceneTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the code
        // below would go on without a drawing context.
        if (IsSkipped())
            return;
        // Error counts are kept globally, so a test that expects zero must not inherit those of an
        // earlier one.
        engine::Log::ResetCounters();
        m_Engine = std::make_unique<engine::Engine>();
        m_Scene = std::make_unique<engine::SceneRenderer>();
        m_Scene->Install(*m_Engine, m_Target.get());
    }
    void TearDown() override
    {
        // The engine goes first, with its scene objects, while the renderer installed in it and
        // the GL context still exist. After a skipped SetUp both pointers are null and reset does
        // nothing.
        m_Engine.reset();
        m_Scene.reset();
        engine::RenderSettings::Reset();
        GlTest::TearDown();
    }

    engine::Scene& Active() { return m_Engine->ActiveScene(); }

    /// A blue sky with a warm horizon and a warm sun from the upper left behind the camera.
    engine::Skybox& Sky(glm::vec3 sunEuler = {40, 35, 0})
    {
        auto& env = Active().CreateObject("Environment");
        auto& sky = env.AddComponent<engine::Skybox>();
        auto& sunObject = Active().CreateObject("Sun");
        sunObject.GetTransform().SetLocalEulerAngles(sunEuler);
        m_Sun = &sunObject.AddComponent<engine::Light>();
        return sky;
    }

    engine::Camera& MainCamera(glm::vec3 position, glm::vec3 euler = {0, 0, 0})
    {
        auto& object = Active().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalEulerAngles(euler);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.farClipPlane = 100;
        return camera;
    }

    engine::MeshRenderer& Shape(const std::string& name, const engine::MeshBuilder& shapes,
                                glm::vec3 position, std::shared_ptr<engine::Material> material,
                                float crease = 30)
    {
        auto& object = Active().CreateObject(name);
        object.GetTransform().SetLocalPosition(position);
        return object.AddComponent<engine::MeshRenderer>(shapes.Build(crease), std::move(material));
    }

    engine::MeshRenderer& Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                              engine::Color color, float bevel = 0)
    {
        engine::MeshBuilder b;
        b.SetColor(color);
        b.Box({0, 0, 0}, size, bevel);
        // The colour is already in the mesh, so the material stays white and does not tint it a
        // second time.
        return Shape(name, b, position, engine::Material::Make(name, engine::Color::White()), 0);
    }

    /// Runs one frame (which draws) and returns the target's pixels.
    std::vector<std::uint8_t> Draw(float dt = 1.0f / 60.0f)
    {
        m_Engine->Frame(dt);
        return m_Scene->ReadPixels();
    }

    // Integer brightness with weights that add up to 1000: white gives 255, and pure red 255 * 299
    // / 1000 = 76.
    static int Luma(Pixel p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }

    std::unique_ptr<engine::Engine> m_Engine;
    std::unique_ptr<engine::SceneRenderer> m_Scene;
    // Not owned, and null until Sky has run. A second call to Sky adds another sun and points this
    // at it.
    engine::Light* m_Sun = nullptr;
};
