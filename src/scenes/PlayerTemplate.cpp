/*
 * Assembles the player as one object with its body components, and under it a chain of head,
 * camera and weapon holder. BuildPlayer adds the components first and calls AddSounds last,
 * because that step looks them up on the finished object. The returned PlayerParts points into the
 * scene's objects, so that other builders can attach to them.
 */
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

#include <fmt/format.h>

#include <cctype>

using namespace engine;

namespace
{
// Measured from the feet, while the head's local position is measured from the capsule's centre.
constexpr float kEyeHeight = 1.65f;
/// The ground tags that have steps of their own.
constexpr const char* kStepSurfaces[] = {"Sand", "Wood", "Concrete", "Metal", "Dirt", "Tile", "Grass"};
constexpr float kCapsuleHeight = 1.8f;

// Fills the clip lists of the footsteps, the health manager and the player. All three components
// must already be on the object, since the lookups are used without a null check.
void AddSounds(PlayerParts& parts, const std::string& ground)
{
    auto& sounds = GameContent::Sounds();
    auto* steps = parts.object->GetComponent<FP_FootSteps>();
    // Each surface's steps are "step_<surface>_<n>"; a collider tagged with the surface's name
    // sounds so, and untagged ground sounds as the map's own ground.
    auto clips = [&sounds](const std::string& surface)
    {
        std::vector<AudioClipPtr> found;
        // Numbers run from 1 and the search stops at the first one missing, so with clips 1, 2 and
        // 4 the fourth would never be found.
        for (int n = 1; sounds.Has(fmt::format("step_{}_{}", surface, n)); ++n)
            found.push_back(sounds.Get(fmt::format("step_{}_{}", surface, n)));
        return found;
    };
    steps->footsteps.clear();
    // The entry for untagged ground keeps its default tag and goes in first, however many clips it
    // has.
    Footsteps untagged;
    untagged.stepSounds = clips(ground);
    steps->footsteps.push_back(untagged);
    for (const char* surface : kStepSurfaces)
    {
        Footsteps tagged;
        tagged.SurfaceTag = surface;
        std::string lower(surface);
        // Tags are capitalised and clip names are not: "Wood" looks for "step_wood_1". The cast to
        // unsigned char is there because tolower is undefined for negative values.
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        tagged.stepSounds = clips(lower);
        // A surface with fewer than two clips gets no entry of its own.
        if (tagged.stepSounds.size() >= 2)
            steps->footsteps.push_back(tagged);
    }
    steps->landSound = sounds.Get("step_land");
    auto* health = parts.object->GetComponent<HealthManager>();
    for (const char* name : {"breath_1", "breath_2", "breath_3"})
        health->breathSounds.push_back(sounds.Get(name));
    health->breathEndSound = sounds.Get("breath_end");
    for (const char* name : {"pain_1", "pain_2", "pain_3"})
        health->painSounds.push_back(sounds.Get(name));
    health->deathSounds.push_back(sounds.Get("player_death"));
    auto* player = parts.object->GetComponent<Player>();
    // Taken from the health manager's fields, so this has to come after they are filled above.
    player->m_BreathSounds = health->breathSounds;
    player->m_BreathEndSound = health->breathEndSound;
}
} // namespace

PlayerParts BuildPlayer(Scene& scene, glm::vec3 feet, float yaw, const std::string& ground)
{
    PlayerParts parts;
    auto& object = scene.CreateObject(Player::kClassName);
    parts.object = &object;
    object.SetTag("Player");
    object.SetLayer(LayerMask::NameToLayer("Player"));
    // The object's origin is the middle of the capsule. Raising it by half the height, 0.9, puts
    // the capsule's bottom at `feet`.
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
    // Turns the eye height into an offset from the capsule's centre: 1.65 - 0.9 = 0.75 above it.
    head.GetTransform().SetLocalPosition({0, kEyeHeight - kCapsuleHeight / 2, 0});
    parts.head = &head.GetTransform();
    auto& cameraObject = scene.CreateObject("Main Camera", parts.head);
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.nearClipPlane = 0.05f;
    cameraObject.AddComponent<AudioListener>();
    parts.camera = &cameraObject.GetTransform();

    // The held weapon has its own camera and depth, so it is never cut by a wall in front.
    AddWeaponCamera(camera);
    // Being a child of the camera, the holder follows every turn and bob of the view.
    parts.weaponHolder = &scene.CreateObject("WeaponHolder", parts.camera).GetTransform();

    auto& look = object.AddComponent<FP_CameraLook>();
    // The look script works on the head and the camera, so both are created before it.
    look.PlayerHead = parts.head;
    look.headBob.MainCamera = parts.camera;

    object.AddComponent<Health>();
    object.AddComponent<Stamina>();
    object.AddComponent<HealthRegenerator>();
    object.AddComponent<HealthUIController>();
    object.AddComponent<HealthManager>();
    object.AddComponent<Player>();
    object.AddComponent<PauseGame>();
    // Must stay after the components above, which it fetches from the object.
    AddSounds(parts, ground);
    return parts;
}
