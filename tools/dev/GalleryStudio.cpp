/*
 * Sets up small scenes, draws them off screen and saves each frame as a labelled picture. A
 * `PictureStudio` owns the window, the engine and both drawing passes; callers fill its active
 * scene, for instance with `DuskStage` and `StudioCamera`, aim with `PlaceCamera`, then call
 * `Shoot`. Each shot advances game time by its `seconds`, so a run of shots sees one scene that
 * goes on living. Quality, vertical sync and fog go through the static `RenderSettings`, not
 * through the studio.
 */
#include "GalleryStudio.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Skybox.h"
#include "platform/render/SurfaceTexture.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Window.h"

#include <cmath>
#include <cstdio>

using namespace engine;

void ShootPicture(Engine& engine, Window& window, Renderer2D& r2d, const std::string& label,
                  const std::string& path, float seconds)
{
    // The scene is drawn first and the label afterwards, so that the tab lies over the picture;
    // the file is written once both are done.
    engine.Frame(seconds);
    const glm::ivec2 size = window.DrawableSize();
    r2d.Begin(size);
    TextSettings settings;
    settings.pixelSize = 24;
    settings.color = Color::Rgb(0xF2E8D8);
    TextLayout text = LayoutText(Fonts::Display(), label, settings);
    // The tab is 28 wider and 16 taller than the text, which starts at (14, 8): a margin of 14 at
    // each side and 8 above and below.
    r2d.DrawRect({{0, 0}, {text.size.x + 28, text.size.y + 16}}, Color::Rgb(0x101218, 0.72f));
    r2d.DrawText(text, {14, 8});
    r2d.End();
    r2d.SaveScreenshot(path);
    std::printf("  %s\n", path.c_str());
}

engine::WindowOptions OffscreenWindow()
{
    engine::WindowOptions options;
    options.videoDriver = "offscreen";
    options.vsync = false;
    return options;
}

engine::Camera& StudioCamera(engine::Scene& scene)
{
    auto& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.farClipPlane = 100;
    object.AddComponent<engine::FxaaFilter>();
    return camera;
}

void PlaceCamera(Camera& camera, glm::vec3 position, glm::vec3 lookAt)
{
    // `position` and `lookAt` must differ, since a zero vector has no direction to normalise.
    const glm::vec3 d = glm::normalize(lookAt - position);
    camera.GetTransform().SetPosition(position);
    // A positive pitch looks down, hence the minus sign, and yaw 0 looks along +z. From (0, 0.45,
    // -0.8) to (0, 0.04, 0), d is about (0, -0.46, 0.89), which gives a pitch of 27 degrees and a
    // yaw of 0.
    camera.GetTransform().SetEulerAngles(
        {glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0});
}

void DuskStage(Scene& scene, const DuskLight& light)
{
    auto& env = scene.CreateObject("Environment");
    auto& sky = env.AddComponent<Skybox>();
    sky.zenith = Color::Rgb(0x222C5C);
    sky.horizon = Color::Rgb(0xEE9A62);
    sky.ground = Color::Rgb(0x3A5260);
    sky.gradientPower = 0.55f;
    if (light.sunGlow)
    {
        sky.sunGlow = Color::Rgb(0xFF8A48);
        sky.sunGlowStrength = 0.75f;
    }
    sky.ambientSky = Color::Rgb(0x5E72AE);
    sky.ambientGround = Color::Rgb(0x5A5048);
    sky.ambientIntensity = 0.95f;
    auto& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles(light.sunAngles);
    auto& lamp = sun.AddComponent<Light>();
    lamp.color = light.sunColor;
    lamp.intensity = light.sunIntensity;
    auto sand = Material::Make("Sand", Color::Rgb(0xD9BF8A));
    sand->texture = Surface::Sand;
    sand->mapping = TextureMapping::World;
    sand->textureScale = 0.35f;
    MeshBuilder ground;
    ground.Plane({300, 300}, 30, 30);
    scene.CreateObject("Ground").AddComponent<MeshRenderer>(ground.Build(0), sand).castShadows = false;
    // With a fog of 0 the fog settings are not touched at all.
    if (light.fog > 0)
    {
        RenderSettings::SetFogEnabled(true);
        RenderSettings::SetFogDensity(light.fog);
    }
}

PictureStudio::PictureStudio() : window(OffscreenWindow())
{
    // `window` is declared first in the struct, so it exists before the other members are built
    // and is destroyed after them.
    engine::RenderSettings::SetVSyncCount(0);
    renderer.Install(engine);
    renderer.SetScreenSize(window.DrawableSize());
    engine::RenderSettings::SetQualityLevel(3);
}

void PictureStudio::Shoot(const std::string& label, const std::string& path, float seconds)
{
    ShootPicture(engine, window, r2d, label, path, seconds);
}
