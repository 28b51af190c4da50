/*
 * Takes a fixed set of pictures of the two sentry guns and writes them as PNG files into a
 * "sentries" folder under the given directory. Both guns are built once in a dusk studio scene and
 * then shown, moved and aimed again for each picture, so every shot inherits what the one before
 * left behind. The portraits come first, then the firing scene with a zombie, then both guns from
 * afar.
 */
#include "SentryGallery.h"

#include "GalleryStudio.h"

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
/// Turns the turret's parts as its aim would: yaw about Y, the gun's pitch (positive down).
void Aim(SentryGunBase& turret, float yaw, float pitch)
{
    // The angles are set, not added, so each call replaces the aim before it. Yaw goes to the
    // turret alone and pitch to the gun alone.
    turret.m_TurretTransform->SetLocalEulerAngles({0, yaw, 0});
    turret.m_GunTransform->SetLocalEulerAngles({pitch, 0, 0});
}
} // namespace

int WriteSentryPictures(const std::string& dir)
{
    TuneAllocator();
    const std::string out = dir + "/sentries";
    // An existing folder is fine; a failure to create one throws.
    std::filesystem::create_directories(out);
    {
        PictureStudio studio;
        Engine& engine = studio.engine;
        Scene& scene = engine.ActiveScene();
        DuskStage(scene);
        Camera& camera = StudioCamera(scene);

        GameObject& built = SentryTemplates::Template("SentryGun", {}).build(scene);
        GameObject& mobile = SentryTemplates::Template("MobileSentryGun", {}).build(scene);
        auto& builtTurret = *built.GetComponent<SentryGunBase>();
        auto& mobileTurret = *mobile.GetComponent<SentryGunBase>();
        engine.Frame(1.0f / 240);

        // Both guns stand at the origin for their portraits, so the other one has to be hidden.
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
            PlaceCamera(camera, {0, 1.2f, 2.6f}, {0, 0.6f, 0});
            studio.Shoot(std::string(name) + " - front, 3 m", out + "/" + name + "_front.png");
            PlaceCamera(camera, {2.0f, 1.5f, 1.6f}, {0, 0.6f, 0});
            studio.Shoot(std::string(name) + " - three-quarter, 3 m", out + "/" + name + "_quarter.png");
            // The height of the gun's head, which the close camera looks at. The camera keeps the
            // same offset from it, (-0.75, 0.35, 0.85), about 1.2 m as the caption says: it stands
            // at 1.35 for the first gun and at 1.07 for the mobile one.
            const float head = object == &built ? 1.0f : 0.72f;
            PlaceCamera(camera, {-0.75f, head + 0.35f, 0.9f}, {0, head, 0.05f});
            studio.Shoot(std::string(name) + " - its left, 1.2 m", out + "/" + name + "_close.png");
        }

        // Firing at a zombie 6 m away, up and to the right; low on ammunition.
        only(&built);
        auto& zombie = scene.CreateObject("Zombie");
        // From the gun at the origin (3, 5.2) is 6 m away at a bearing of 30 degrees, which is the
        // yaw given to Aim below. The zombie's own 210 is that bearing plus 180, so it faces the
        // gun.
        zombie.GetTransform().SetPosition({3, 0, 5.2f});
        zombie.GetTransform().SetEulerAngles({0, 210, 0});
        ZombieModel::Shared("Zombie1").Instantiate(scene, &zombie.GetTransform());
        auto& animator = zombie.AddComponent<Animator>();
        animator.SetController(ZombieAnimations::Controller());
        // Only the pose matters here, so the animation's events get handlers that do nothing.
        for (const char* event : {"Groan", "Hurt", "Swing", "Fallen"})
            animator.AddEventHandler(event, [] {});
        animator.Play("Walk", 0, 0.3f);
        Aim(builtTurret, 30, 4);
        builtTurret.SetBulletsLeft(60);
        builtTurret.m_MuzzleFlash->Play();
        // Moves the flash on by hand, so that it is already under way when the picture is taken.
        builtTurret.m_MuzzleFlash->Simulate(0.02f);
        PlaceCamera(camera, {3.4f, 1.5f, -1.6f}, {1.3f, 0.9f, 2.2f});
        studio.Shoot("SentryGun - firing, low on ammunition", out + "/SentryGun_firing.png");

        // Hidden since the firing picture was set up. The other gun keeps its place, its aim and
        // its 60 bullets from there.
        mobile.SetActive(true);
        mobile.GetTransform().SetPosition({-1.6f, 0, 0.4f});
        mobile.GetTransform().SetEulerAngles({0, 20, 0});
        mobileTurret.SetBulletsLeft(0);
        // A negative pitch raises the gun, here by 6 degrees.
        Aim(mobileTurret, 0, -6);
        zombie.SetActive(false);
        PlaceCamera(camera, {-3, 2.2f, 14}, {-0.8f, 0.6f, 0});
        studio.Shoot("Both at 15 m (the carried one out of bullets)", out + "/both_15m.png");
    }
    // The block above has ended, so the studio is gone before the shared render settings are
    // reset.
    RenderSettings::Reset();
    // The count is not taken relative to the start, so errors logged earlier in the process are in
    // it too.
    return Log::ErrorCount();
}
