#pragma once

#include <glm/vec3.hpp>

namespace engine
{
class GameObject;
class Scene;
class Transform;
namespace ui
{
class Canvas;
}
} // namespace engine

class FP_Input;

/// The parts of a built player that the rest of the match scene hooks into.
struct PlayerParts
{
    engine::GameObject* object = nullptr;
    FP_Input* input = nullptr;
    engine::Transform* head = nullptr;
    engine::Transform* camera = nullptr;
    /// Where the held weapons hang: under the camera, drawn by the weapon camera on the layer
    /// "Weapon" so that they never cut into walls.
    engine::Transform* weaponHolder = nullptr;
    /// The root of the touch-only controls, hidden while desktop input is on.
    engine::GameObject* touchControls = nullptr;
};

/// Builds the match's player standing on the ground at `feet`, facing `yaw` degrees: the
/// capsule, input, controller, footsteps, camera look, body (health, stamina, regeneration,
/// overlays, death), the main and weapon cameras with the listener, and the touch controls on
/// `canvas`. Call inside a build scope.
PlayerParts BuildPlayer(engine::Scene& scene, engine::ui::Canvas& canvas, glm::vec3 feet, float yaw);
