#pragma once

#include <memory>

namespace engine
{
class AnimatorController;
class GameObject;
class Scene;
class Transform;
} // namespace engine

/// The carried turret in the right hand on the first-person layer, under `parent` (the weapon
/// manager): an object named "MobileSentryGun", the folded turret case with its handle, arming
/// button and status lamp, with its animator (states "Idle", out of view, and "Draw", the whole
/// deploy: up into view, the button pressed, the boot, set down ahead; speed parameter
/// "UsingSpeed"; events "OnButtonPressed", "OnBoot", "OnDeployed") and a sibling "SentrySpawnPoint" ahead
/// of the player at the feet, where the turret is set down. The rules are added by the caller.
engine::GameObject& BuildCarriedSentryView(engine::Scene& scene, engine::Transform* parent);

std::shared_ptr<const engine::AnimatorController> CarriedSentryController();
