#include "SentryGallery.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/models/MeshBuilder.h"
#include "platform/models/Model.h"
#include "platform/render/Allocator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Font.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/SurfaceTexture.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Window.h"
#include "scenes/SentryTemplates.h"
#include "scenes/art/ZombieAnimations.h"
#include "scenes/art/ZombieModel.h"
#include "weapons/SentryGunBase.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

using namespace engine;

namespace
{
void Shoot(Engine& engine, Window& window, Renderer2D& r2d, const std::string& label, const std::string& path)
{
    engine.Frame(1.0f / 240);
    const glm::ivec2 size = window.DrawableSize();
    r2d.Begin(size);
    TextSettings settings;
    settings.pixelSize = 24;
    settings.color = Color::Rgb(0xF2E8D8);
    TextLayout text = LayoutText(Fonts::Display(), label, settings);
    r2d.DrawRect({{0, 0}, {text.size.x + 28, text.size.y + 16}}, Color::Rgb(0x101218, 0.72f));
    r2d.DrawText(text, {14, 8});
    r2d.End();
    r2d.SaveScreenshot(path);
    std::printf("  %s\n", path.c_str());
}

void Place(Camera& camera, glm::vec3 position, glm::vec3 lookAt)
{
    const glm::vec3 d = glm::normalize(lookAt - position);
    camera.GetTransform().SetPosition(position);
    camera.GetTransform().SetEulerAngles(
        {glm::degrees(-std::asin(d.y)), glm::degrees(std::atan2(d.x, d.z)), 0});
}

void Stage(Scene& scene)
{
    auto& env = scene.CreateObject("Environment");
    auto& sky = env.AddComponent<Skybox>();
    sky.zenith = Color::Rgb(0x222C5C);
    sky.horizon = Color::Rgb(0xEE9A62);
    sky.ground = Color::Rgb(0x3A5260);
    sky.gradientPower = 0.55f;
    sky.sunGlow = Color::Rgb(0xFF8A48);
    sky.sunGlowStrength = 0.75f;
    sky.ambientSky = Color::Rgb(0x5E72AE);
    sky.ambientGround = Color::Rgb(0x5A5048);
    sky.ambientIntensity = 0.95f;
    auto& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetEulerAngles({22, -140, 0});
    auto& light = sun.AddComponent<Light>();
    light.color = Color::Rgb(0xFFB478);
    light.intensity = 1.15f;
    auto sand = Material::Make("Sand", Color::Rgb(0xD9BF8A));
    sand->texture = Surface::Sand;
    sand->mapping = TextureMapping::World;
    sand->textureScale = 0.35f;
    MeshBuilder ground;
    ground.Plane({300, 300}, 30, 30);
    scene.CreateObject("Ground").AddComponent<MeshRenderer>(ground.Build(0), sand).castShadows = false;
    RenderSettings::SetFogEnabled(true);
    RenderSettings::SetFogDensity(0.03f);
}

/// Turns the turret's parts as its aim would: yaw about Y, the gun's pitch (positive down).
void Aim(SentryGunBase& turret, float yaw, float pitch)
{
    turret.m_TurretTransform->SetLocalEulerAngles({0, yaw, 0});
    turret.m_GunTransform->SetLocalEulerAngles({pitch, 0, 0});
}
} // namespace

int WriteSentryPictures(const std::string& dir)
{
    TuneAllocator();
    const std::string out = dir + "/sentries";
    std::filesystem::create_directories(out);
    WindowOptions options;
    options.videoDriver = "offscreen";
    options.vsync = false;
    Window window(options);
    RenderSettings::SetVSyncCount(0);
    {
        Renderer2D r2d;
        Engine engine;
        SceneRenderer renderer;
        renderer.Install(engine);
        renderer.SetScreenSize(window.DrawableSize());
        RenderSettings::SetQualityLevel(3);
        Scene& scene = engine.ActiveScene();
        Stage(scene);
        auto& cameraObject = scene.CreateObject("Main Camera");
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.farClipPlane = 100;
        cameraObject.AddComponent<FxaaFilter>();

        GameObject& built = SentryTemplates::Template("SentryGun", {}).build(scene);
        GameObject& mobile = SentryTemplates::Template("MobileSentryGun", {}).build(scene);
        auto& builtTurret = *built.GetComponent<SentryGunBase>();
        auto& mobileTurret = *mobile.GetComponent<SentryGunBase>();
        engine.Frame(1.0f / 240);

        auto only = [&](GameObject* shown)
        {
            built.SetActive(shown == &built || shown == nullptr);
            mobile.SetActive(shown == &mobile || shown == nullptr);
        };
        for (auto [object, name] : {std::pair{&built, "SentryGun"}, std::pair{&mobile, "MobileSentryGun"}})
        {
            only(object);
            object->GetTransform().SetPosition({0, 0, 0});
            object->GetTransform().SetEulerAngles({0, 0, 0});
            Place(camera, {0, 1.2f, 2.6f}, {0, 0.6f, 0});
            Shoot(engine, window, r2d, std::string(name) + " - front, 3 m", out + "/" + name + "_front.png");
            Place(camera, {2.0f, 1.5f, 1.6f}, {0, 0.6f, 0});
            Shoot(engine, window, r2d, std::string(name) + " - three-quarter, 3 m",
                  out + "/" + name + "_quarter.png");
        }

        // Firing at a zombie 6 m away, up and to the right; low on ammunition.
        only(&built);
        auto& zombie = scene.CreateObject("Zombie");
        zombie.GetTransform().SetPosition({3, 0, 5.2f});
        zombie.GetTransform().SetEulerAngles({0, 210, 0});
        ZombieModel::Shared("Zombie1").Instantiate(scene, &zombie.GetTransform());
        auto& animator = zombie.AddComponent<Animator>();
        animator.SetController(ZombieAnimations::Controller());
        for (const char* event : {"Groan", "Hurt", "Swing", "Fallen"})
            animator.AddEventHandler(event, [] {});
        animator.Play("Walk", 0, 0.3f);
        Aim(builtTurret, 30, 4);
        builtTurret.SetBulletsLeft(60);
        builtTurret.m_MuzzleFlash->Play();
        builtTurret.m_MuzzleFlash->Simulate(0.02f);
        Place(camera, {3.4f, 1.5f, -1.6f}, {1.3f, 0.9f, 2.2f});
        Shoot(engine, window, r2d, "SentryGun - firing, low on ammunition", out + "/SentryGun_firing.png");

        mobile.SetActive(true);
        mobile.GetTransform().SetPosition({-1.6f, 0, 0.4f});
        mobile.GetTransform().SetEulerAngles({0, 20, 0});
        mobileTurret.SetBulletsLeft(0);
        Aim(mobileTurret, 0, -6);
        zombie.SetActive(false);
        Place(camera, {-3, 2.2f, 14}, {-0.8f, 0.6f, 0});
        Shoot(engine, window, r2d, "Both at 15 m (the carried one out of bullets)", out + "/both_15m.png");
    }
    RenderSettings::Reset();
    return Log::ErrorCount();
}
