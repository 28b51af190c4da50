#include "scenes/PlayerTemplate.h"

#include "combatants/FP_Button.h"
#include "combatants/FP_CameraLook.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_FootSteps.h"
#include "combatants/FP_Input.h"
#include "combatants/FP_Joystick.h"
#include "combatants/FP_Lookpad.h"
#include "combatants/Health.h"
#include "combatants/HealthManager.h"
#include "combatants/HealthRegenerator.h"
#include "combatants/HealthUIController.h"
#include "combatants/Player.h"
#include "combatants/Stamina.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Application.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Style.h"
#include "scenes/GameContent.h"

#include <filesystem>
#include <string>

using namespace engine;
using namespace engine::ui::style;

namespace
{
constexpr float kEyeHeight = 1.65f;
constexpr float kCapsuleHeight = 1.8f;

std::shared_ptr<const Sprite> Icon(const std::string& name)
{
    auto path = std::filesystem::path(Application::GeneratedPath()) / "icons" / (name + ".png");
    return std::make_shared<const Sprite>(name, path.string());
}

/// A round touch button: a dark disc with a thin rim and the action's icon.
FP_Button& TouchButton(Transform& parent, const char* name, const char* icon, glm::vec2 anchor,
                       glm::vec2 position, float size)
{
    auto& object = parent.Owner().GetScene().CreateObject(name, &parent);
    auto& button = object.AddComponent<FP_Button>();
    button.Place(anchor, position, {size, size});
    button.color = Color::Rgb(0x0B0E13, 0.55f);
    button.cornerRadius = size / 2;
    button.borderWidth = 3;
    button.borderColor = Color::Rgb(0xECEFF4, 0.35f);
    button.defaultAlpha = 0.7f;
    auto& glyph = object.GetScene().CreateObject("Icon", &object.GetTransform()).AddComponent<ui::Image>();
    glyph.Fill(size * 0.2f);
    glyph.sprite = Icon(icon);
    glyph.raycastTarget = false;
    return button;
}

void AddTouchControls(PlayerParts& parts, ui::Canvas& canvas)
{
    auto& root = ui::CreateWidget(canvas.GetTransform(), "TouchControls");
    root.Fill();
    root.raycastTarget = false;
    parts.touchControls = &root.Owner();
    Transform& at = root.GetTransform();
    Inputs& in = parts.input->mobileInputs;

    // The look pad lies under the buttons of the right half: a finger that misses a button
    // turns the view.
    auto& pad = at.Owner().GetScene().CreateObject("LookPad", &at).AddComponent<FP_Lookpad>();
    pad.SetAnchors({0.4f, 0}, {1, 1});
    pad.sizeDelta = {0, 0};
    in.lookPad = &pad;

    auto& stickObject = at.Owner().GetScene().CreateObject("Joystick", &at);
    auto& stick = stickObject.AddComponent<FP_Joystick>();
    stick.Place({0, 1}, {260, -250}, {300, 300});
    stick.color = Color::Rgb(0x0B0E13, 0.45f);
    stick.cornerRadius = 150;
    stick.borderWidth = 3;
    stick.borderColor = Color::Rgb(0xECEFF4, 0.3f);
    auto& knob =
        at.Owner().GetScene().CreateObject("Knob", &stickObject.GetTransform()).AddComponent<ui::Image>();
    knob.Place({0.5f, 0.5f}, {0, 0}, {130, 130});
    knob.color = Color::Rgb(0xECEFF4, 0.55f);
    knob.cornerRadius = 65;
    knob.raycastTarget = false;
    stick.stick = &knob;
    in.moveJoystick = &stick;

    in.runButton = &TouchButton(at, "RunButton", "ButtonRun", {0, 1}, {260, -520}, 130);
    in.shotButton = &TouchButton(at, "ShotButton", "ButtonFire", {1, 1}, {-250, -260}, 210);
    in.aimButton = &TouchButton(at, "AimButton", "ButtonAim", {1, 1}, {-460, -180}, 130);
    in.reloadButton = &TouchButton(at, "ReloadButton", "ButtonReload", {1, 1}, {-420, -360}, 120);
    in.meleeButton = &TouchButton(at, "MeleeButton", "ButtonMelee", {1, 1}, {-120, -470}, 120);
    in.switchWeaponButton =
        &TouchButton(at, "SwitchWeaponButton", "ButtonSwitchWeapon", {1, 0}, {-330, 250}, 130);
    in.healButton = &TouchButton(at, "HealButton", "ButtonHeal", {1, 1}, {-300, -560}, 110);
    in.grenadeButton = &TouchButton(at, "GrenadeButton", "ButtonGrenade", {1, 1}, {-120, -650}, 110);
    in.utilityButton = &TouchButton(at, "UtilityButton", "ButtonFlashbang", {1, 1}, {-300, -720}, 110);
    in.useButton = &TouchButton(at, "UseButton", "ButtonUse", {0.5f, 0}, {0, 330}, 130);
    in.turnButton = &TouchButton(at, "TurnButton", "ButtonTurn", {1, 0.5f}, {-110, 60}, 110);
    in.altFireButton = &TouchButton(at, "AltFireButton", "ButtonAltFire", {1, 1}, {-600, -300}, 110);
    // The pause button answers in both input modes, so it lives outside the touch-only root.
    in.pauseButton = &TouchButton(canvas.GetTransform(), "PauseButton", "ButtonPause", {0, 0}, {90, 90}, 100);
}

void AddSounds(PlayerParts& parts)
{
    auto& sounds = GameContent::Sounds();
    auto* steps = parts.object->GetComponent<FP_FootSteps>();
    // Sand everywhere, planks where the ground is tagged "Wood" (the pier and the hut floors).
    Footsteps sand;
    for (const char* name : {"step_sand_1", "step_sand_2", "step_sand_3", "step_sand_4"})
        sand.stepSounds.push_back(sounds.Get(name));
    Footsteps wood;
    wood.SurfaceTag = "Wood";
    for (const char* name : {"step_wood_1", "step_wood_2", "step_wood_3"})
        wood.stepSounds.push_back(sounds.Get(name));
    steps->footsteps = {sand, wood};
    steps->landSound = sounds.Get("step_land");
    auto* health = parts.object->GetComponent<HealthManager>();
    for (const char* name : {"breath_1", "breath_2", "breath_3"})
        health->breathSounds.push_back(sounds.Get(name));
    health->breathEndSound = sounds.Get("breath_end");
    for (const char* name : {"pain_1", "pain_2", "pain_3"})
        health->painSounds.push_back(sounds.Get(name));
    health->deathSounds.push_back(sounds.Get("player_death"));
    auto* player = parts.object->GetComponent<Player>();
    player->m_BreathSounds = health->breathSounds;
    player->m_BreathEndSound = health->breathEndSound;
}
} // namespace

PlayerParts BuildPlayer(Scene& scene, ui::Canvas& canvas, glm::vec3 feet, float yaw)
{
    PlayerParts parts;
    auto& object = scene.CreateObject(Player::kClassName);
    parts.object = &object;
    object.SetTag("Player");
    object.SetLayer(LayerMask::NameToLayer("Player"));
    object.GetTransform().SetPosition(feet + glm::vec3(0, kCapsuleHeight / 2, 0));
    object.GetTransform().SetEulerAngles({0, yaw, 0});

    auto& capsule = object.AddComponent<CharacterController>();
    capsule.height = kCapsuleHeight;
    capsule.radius = 0.4f;
    capsule.slopeLimit = 45;
    object.AddComponent<AudioSource>(); // body: breathing, pain, footsteps
    object.AddComponent<AudioSource>(); // landing and the controller's own sounds
    parts.input = &object.AddComponent<FP_Input>();
    object.AddComponent<FP_Controller>();
    object.AddComponent<FP_FootSteps>();

    auto& head = scene.CreateObject("PlayerHead", &object.GetTransform());
    head.GetTransform().SetLocalPosition({0, kEyeHeight - kCapsuleHeight / 2, 0});
    parts.head = &head.GetTransform();
    auto& cameraObject = scene.CreateObject("Main Camera", parts.head);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.nearClipPlane = 0.05f;
    camera.cullingMask = static_cast<std::uint32_t>(LayerMask::AllExcept({"Weapon", "UI"}));
    cameraObject.AddComponent<AudioListener>();
    parts.camera = &cameraObject.GetTransform();

    // The held weapon has its own camera and depth, so it is never cut by a wall in front.
    auto& weaponCameraObject = scene.CreateObject("WeaponCamera", parts.camera);
    auto& weaponCamera = weaponCameraObject.AddComponent<Camera>();
    weaponCamera.depth = 1;
    weaponCamera.clearFlags = CameraClear::DepthOnly;
    weaponCamera.fieldOfView = 55;
    weaponCamera.nearClipPlane = 0.01f;
    weaponCamera.farClipPlane = 5;
    weaponCamera.cullingMask = static_cast<std::uint32_t>(LayerMask::GetMask({"Weapon"}));
    parts.weaponHolder = &scene.CreateObject("WeaponHolder", parts.camera).GetTransform();

    auto& look = object.AddComponent<FP_CameraLook>();
    look.PlayerHead = parts.head;
    look.headBob.MainCamera = parts.camera;

    object.AddComponent<Health>();
    object.AddComponent<Stamina>();
    object.AddComponent<HealthRegenerator>();
    object.AddComponent<HealthUIController>();
    object.AddComponent<HealthManager>();
    object.AddComponent<Player>();
    AddSounds(parts);
    AddTouchControls(parts, canvas);
    return parts;
}
