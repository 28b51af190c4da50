#pragma once

#include <string>

namespace engine
{
class Scene;
class Transform;
} // namespace engine
class WeaponBase;
class WeaponManager;

/// The held weapons of the match, built under `manager` (which hangs under the player's camera)
/// and listed in its `weapons`: each weapon's view with hands and its animator, the weapon's
/// rules with their numbers from content/weapons, its sounds, muzzle and case points, the look
/// follower, bob and sway, and exactly the upgrade components of its profile slots. They start
/// hidden; the manager's `Init` brings up the loadout.
void AddWeapons(engine::Scene& scene, WeaponManager& manager);

/// One held weapon with art, as `AddWeapons` makes each: its view under `manager`, made a
/// working weapon with its sounds, shooting from `shootPoint` (the eye), listed in the
/// manager's `weapons` and left inactive. Call inside a build scope.
WeaponBase& AddHeldWeapon(engine::Scene& scene, WeaponManager& manager, engine::Transform& shootPoint,
                          const std::string& name);
