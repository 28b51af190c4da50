/*
 * Makes one small PNG for each pair of weapon and upgrade that ArmoryView lists. Each picture gets
 * its own engine, scene and lights: the gun starts with its standard parts, a table says which
 * parts the upgrade shows and hides, and the bounds of the shown parts decide where the camera
 * stands. Part names in the table are those of the rules and are looked up per weapon. The
 * off-screen window is made once and has to outlive the pictures.
 */
#include "UpgradePictures.h"

#include "GalleryStudio.h"
#include "menus/ArmoryView.h"
#include "scenes/art/WeaponArt.h"
#include "scenes/art/WeaponView.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/models/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Skybox.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>

using namespace engine;

namespace
{
constexpr glm::ivec2 kSize{384, 240};

struct SlotParts
{
    std::string_view upgrade;
    /// The parts the upgrade shows and those it hides, by the rules' names.
    std::vector<std::string_view> shown;
    std::vector<std::string_view> hidden;
};

// clang-format off
const std::vector<SlotParts>& PartsOfUpgrades()
{
    // One table serves all weapons, since parts that a weapon lacks are passed over. Damage lists
    // nothing, which leaves the focus empty and gives a picture of the whole gun.
    static const std::vector<SlotParts> parts = {
        {"Body", {"NewBody", "NewIronSight"}, {"OriginalBody", "IronSight"}},
        {"CheekPad", {"CheekPad"}, {}},
        {"Compensator", {"Compensator"}, {}},
        {"Damage", {}, {}},
        {"ExMag", {"ExMag", "SecondaryExMag"}, {"OriginalMag", "SecondaryMag"}},
        {"ExplosiveDamage", {"NewRef", "WarheadPG7VR"}, {"OriginalRef", "WarheadPG7"}},
        {"FastFire", {"FastFireNew"}, {"FastFireOriginal"}},
        {"Grip", {"Grip"}, {}},
        {"HologramSight", {"HologramSight"}, {"OriginalSight"}},
        {"IronSight", {"IronSight"}, {}},
        {"LaserSight", {"LaserSight"}, {}},
        {"LongBarrel", {"LongBarrel"}, {"OriginalBarrel"}},
        {"Muzzlebrake", {"NewMuzzlebrake"}, {"OriginalMuzzlebrake"}},
        {"ShellCarrier", {"ShellCarrier", "Shells"}, {}},
        {"ShortBarrel", {"ShortBarrel"}, {"OriginalBarrel"}},
        {"ShortStock", {"NewStock"}, {"OriginalStock"}},
        {"Stock", {"NewStock"}, {"OriginalStock"}},
        {"Suppressor", {"Suppressor"}, {}},
        {"TelescopicScope", {"Scope"}, {"OriginalSight"}},
    };
    return parts;
}
// clang-format on

Transform* Part(Transform& weapon, std::string_view weaponName, std::string_view rule)
{
    // The weapon's own name for the part is tried first, then the rule's name as it stands; null
    // when the weapon has neither.
    if (Transform* t = weapon.FindDeep(WeaponPartName(weaponName, rule)))
        return t;
    return weapon.FindDeep(rule);
}

// World-space box around the meshes under the object, empty when there are none. The laser's beam
// is left out because its length would swamp the size of the gun.
Bounds ShownBounds(GameObject& object)
{
    Bounds box;
    for (MeshRenderer* r : object.GetComponentsInChildren<MeshRenderer>())
        if (r->mesh && r->Owner().Name() != "LaserObject")
            box.Add(r->mesh->LocalBounds().Transformed(r->GetTransform().LocalToWorld()));
    return box;
}

void Picture(const std::string& dir, std::string_view weaponName, std::string_view upgrade)
{
    RenderTarget target(kSize.x, kSize.y);
    auto engine = std::make_unique<Engine>();
    auto renderer = std::make_unique<SceneRenderer>();
    renderer->Install(*engine, &target);
    RenderSettings::SetQualityLevel(4);
    Scene& scene = engine->ActiveScene();

    auto& sky = scene.CreateObject("Environment").AddComponent<Skybox>();
    sky.ambientSky = Color::Rgb(0x7D8DB0);
    sky.ambientGround = Color::Rgb(0x4A4640);
    sky.ambientIntensity = 1.15f;
    auto& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles({35, -115, 0});
    auto& light = sun.AddComponent<Light>();
    light.color = Color::Rgb(0xFFE2C4);
    light.intensity = 1.35f;
    light.shadows = false;
    auto& rim = scene.CreateObject("Rim");
    rim.GetTransform().SetLocalPosition({-0.6f, 0.4f, 0.5f});
    auto& rimLight = rim.AddComponent<Light>();
    rimLight.type = LightType::Point;
    rimLight.color = Color::Rgb(0x8FB4FF);
    rimLight.intensity = 1.2f;
    rimLight.range = 3;

    GameObject& gun = WeaponModel(weaponName)->Instantiate(scene);
    Transform& t = gun.GetTransform();
    // Back to the standard parts first, so that the table's changes below are the only upgrade to
    // be seen.
    ShowWeaponUpgrades(t, weaponName, false);
    Bounds focus;
    for (const SlotParts& slot : PartsOfUpgrades())
        if (slot.upgrade == upgrade)
        {
            for (std::string_view rule : slot.hidden)
                if (Transform* part = Part(t, weaponName, rule))
                    part->Owner().SetActive(false);
            for (std::string_view rule : slot.shown)
                if (Transform* part = Part(t, weaponName, rule))
                {
                    part->Owner().SetActive(true);
                    focus.Add(ShownBounds(part->Owner()));
                }
        }
    // Measured after the parts have been swapped, so that a longer barrel counts towards the
    // length.
    const Bounds whole = ShownBounds(gun);
    // The upgrade's parts with some of the gun around them; a slot without parts of its own
    // (the power rounds) shows the whole gun.
    if (focus.Empty())
        focus = whole;
    const glm::vec3 half = focus.Extents();
    const float wholeLength = whole.Empty() ? 0.3f : whole.Extents().z * 2;
    // Width of the view in metres: 2.2 times the part's length, 3 times its height or half the
    // gun, whichever is largest. A part 0.1 m long and 0.04 m high on a 0.6 m gun gives max(0.22,
    // 0.12, 0.3) = 0.3.
    const float across = std::max({half.z * 2 * 2.2f, half.y * 2 * 3.0f, wholeLength * 0.5f});
    // Half of the 30 degrees given to the camera's fieldOfView below; the two have to change
    // together.
    const float tanHalf = std::tan(glm::radians(15.0f));
    const float aspect = static_cast<float>(kSize.x) / static_cast<float>(kSize.y);
    // With the aspect of 1.6, a width of 0.3 m needs 0.3 / 0.857 = 0.35 m. The floor of 0.12 m
    // keeps the camera from closing in on tiny parts.
    const float distance = std::max(across / (2 * tanHalf * aspect), 0.12f);

    auto& cameraObject = scene.CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.fieldOfView = 30;
    camera.nearClipPlane = 0.01f;
    camera.farClipPlane = 20;
    camera.clearFlags = CameraClear::SolidColor;
    camera.backgroundColor = Color::Rgb(0x161B23);
    cameraObject.AddComponent<FxaaFilter>();
    // From the side the upgrade sits on (most on the right), a little ahead and above.
    const bool left = !whole.Empty() && focus.Center().x < whole.Center().x - 0.004f;
    // A yaw of -100 looks towards -x and so puts the camera on the +x side; the 10 degrees beyond
    // square move it ahead, towards +z.
    const float yaw = left ? 100.0f : -100.0f, pitch = 12;
    const glm::vec3 look{std::sin(glm::radians(yaw)) * std::cos(glm::radians(pitch)),
                         -std::sin(glm::radians(pitch)),
                         std::cos(glm::radians(yaw)) * std::cos(glm::radians(pitch))};
    cameraObject.GetTransform().SetLocalPosition(focus.Center() - look * distance);
    cameraObject.GetTransform().SetLocalEulerAngles({pitch, yaw, 0});

    engine->Frame(1.0f / 60);
    engine->Frame(1.0f / 60);
    const std::string path = dir + "/" + std::string(weaponName) + "_" + std::string(upgrade) + ".png";
    renderer->SaveScreenshot(path);
    std::cout << "wrote " << path << std::endl;
    // The renderer is declared after the engine and would be destroyed first; these resets let the
    // engine it is installed on go before it, while the target outlives both.
    engine.reset();
    renderer.reset();
}
} // namespace

int WriteUpgradePictures(const std::string& dir)
{
    std::filesystem::create_directories(dir);
    Window window(OffscreenWindow());
    for (const auto& [weapon, upgrade] : View::ArmoryView::UpgradeSlots())
        Picture(dir, weapon, upgrade);
    RenderSettings::Reset();
    return 0;
}
