#pragma once

#include <memory>
#include <string>

namespace engine
{
class AnimatorController;
class GameObject;
class Model;
class Scene;
class Transform;
} // namespace engine

/// A stun grenade: a dark steel canister with its ring of vent holes, the fuze, spoon, pin and
/// ring on top. Built and finished on each call.
std::shared_ptr<engine::Model> MakeFlashbangModel();

/// A hand-thrown item in the right hand on the first-person layer, under `parent` (the weapon
/// manager): an object called `name`, facing the parent's forward (the throw goes that way),
/// with its animator (states "Idle", out of view, and "Draw", the whole throw: up into view,
/// the pin out, the wind-up, the throw, the empty hand away; speed parameter "UsingSpeed";
/// events "OnRingRemoved", "OnThrow", "OnFinish") and `item` held in the glove under
/// "Pivot/Weapon", which leaves the hand at the throw. The rules are added by the caller.
engine::GameObject& BuildThrowableView(engine::Scene& scene, engine::Transform* parent,
                                       const std::string& name, const std::shared_ptr<engine::Model>& item);

std::shared_ptr<const engine::AnimatorController> ThrowableController();
