#include "scenes/PlayerTemplate.h"

#include "combatants/FP_CameraLook.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_FootSteps.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/HealthManager.h"
#include "combatants/HealthRegenerator.h"
#include "combatants/HealthUIController.h"
#include "combatants/Player.h"
#include "combatants/Stamina.h"
#include "match/PauseGame.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "scenes/GameContent.h"
#include "scenes/art/WeaponView.h"

#include <string>

using namespace engine;

namespace
{
constexpr float kEyeHeight = 1.65f;
constexpr float kCapsuleHeight = 1.8f;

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

PlayerParts BuildPlayer(Scene& scene, glm::vec3 feet, float yaw)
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
    cameraObject.AddComponent<AudioListener>();
    parts.camera = &cameraObject.GetTransform();

    // The held weapon has its own camera and depth, so it is never cut by a wall in front.
    AddWeaponCamera(camera);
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
    object.AddComponent<PauseGame>();
    AddSounds(parts);
    return parts;
}
