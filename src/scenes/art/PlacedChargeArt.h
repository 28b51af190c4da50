#pragma once

#include <memory>
#include <string>

namespace engine
{
class AnimatorController;
class GameObject;
class Scene;
class Transform;
} // namespace engine

/// A placed charge held in the right hand on the first-person layer, under `parent` (the weapon
/// manager): `name` is "C4" (the charge, with the remote detonator in the left hand) or
/// "Claymore" (the mine). An object called `name` with its animator (float "ReloadSpeed";
/// states "Idle", "Draw", "Fire", "Reload", "RunIdle", "Detonate" with a charge in hand and
/// "IdleEmpty", "DrawEmpty", "FireEmpty", "RunIdleEmpty", "DetonateEmpty" without; events
/// "OnDraw" in the draws, "OnMagIn" and "OnReloadFinish" in "Reload"), the view model under
/// "Pivot" ("Pivot/Weapon/Charge" the charge in hand) and the muzzle part "ShootPoint". The
/// throw hides the charge at once (it leaves from the shoot point) and the hand goes down
/// empty; the reload brings the next one up. The rules are added by the caller.
engine::GameObject& BuildPlacedChargeView(engine::Scene& scene, engine::Transform* parent,
                                          const std::string& name);

std::shared_ptr<const engine::AnimatorController> PlacedChargeController(const std::string& name);
