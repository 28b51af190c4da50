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

/// A tranquilizer gun held on the first-person layer, under `parent` (the weapon manager):
/// `name` is "Tranquilizer" (the dart pistol, in the right hand) or "TranquilizerRifle" (the
/// scoped dart rifle, in both hands). An object called `name` with its animator (float
/// "ReloadSpeed"; states "Idle", "Draw", "Fire", "Reload", "RunIdle"; events "OnDraw" in
/// "Draw", "OnMagOut", "OnMagIn" and "OnReloadFinish" in "Reload"), the view model under
/// "Pivot" (the breech "Pivot/Weapon/Bolt" opens for the next dart, "Pivot/Weapon/Dart") and
/// the muzzle part "ShootPoint". The rules are added by the caller.
engine::GameObject& BuildTranquilizerView(engine::Scene& scene, engine::Transform* parent,
                                          const std::string& name);

std::shared_ptr<const engine::AnimatorController> TranquilizerController(const std::string& name);
