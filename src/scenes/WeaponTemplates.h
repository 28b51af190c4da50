#pragma once

namespace engine
{
class Scene;
}
class WeaponManager;

/// The held weapons of the match, built under `manager` (which hangs under the player's camera)
/// and listed in its `weapons`: each weapon's view with hands and its animator, the weapon's
/// rules with their numbers from content/weapons, its sounds, muzzle and case points, the look
/// follower, bob and sway, and exactly the upgrade components of its profile slots. They start
/// hidden; the manager's `Init` brings up the loadout.
void AddWeapons(engine::Scene& scene, WeaponManager& manager);
