#pragma once

#include <string>

#include <glm/vec3.hpp>

namespace engine
{
class GameObject;
class Scene;
class Transform;
} // namespace engine

class FP_Input;

/// The parts of a built player that the rest of the match scene hooks into.
struct PlayerParts
{
    engine::GameObject* object = nullptr;
    FP_Input* input = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* camera = nullptr;
    /// Where the held weapons hang: under the camera, drawn by the weapon camera on the
    /// first-person layer so that they never cut into walls.
    engine::Transform* weaponHolder = nullptr;
};

/// Builds the match's player standing on the ground at `feet`, facing `yaw` degrees: the
/// capsule, input, controller, footsteps, camera look, body (health, stamina, regeneration,
/// overlays, death), the pause, and the main and weapon cameras with the listener. The touch
/// controls and overlays come from the display. Untagged ground steps as `ground` (a step
/// clips' surface name). Call inside a build scope.
PlayerParts BuildPlayer(engine::Scene& scene, glm::vec3 feet, float yaw, const std::string& ground = "sand");
