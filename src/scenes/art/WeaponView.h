#pragma once

#include <string_view>

namespace engine
{
class Camera;
class GameObject;
class Scene;
class Transform;
} // namespace engine

/// The object layer of the held weapon and the hands, which only the weapon camera draws.
int FirstPersonLayer();

/// The held weapon `weaponName` with its gloved hands, on the first-person layer, under
/// `parent` (the player's camera) at its rest pose: an object named as the weapon carrying the
/// weapon's `Animator` (controller of `WeaponController`, in "Idle"), with the view model under
/// it ("Pivot", "Pivot/Weapon/...") and a gun's muzzle flashes (particles and a light) at the
/// muzzles its art names ("Muzzle/MuzzleFlash", "LongBarrel/Muzzle/LongBarrelFlash"...). Parts
/// that upgrades show start hidden; the parts they replace start shown. The weapon's rules are
/// added by the caller.
engine::GameObject& BuildWeaponView(engine::Scene& scene, std::string_view weaponName,
                                    engine::Transform* parent);

/// Shows every part that the weapon's upgrades show and hides the parts they replace
/// (`upgraded`), or the other way round: the standard weapon. `weapon` holds the parts as
/// direct children (a `WeaponModel` copy, or a view's "Weapon").
void ShowWeaponUpgrades(engine::Transform& weapon, std::string_view weaponName, bool upgraded);

/// Makes `main` leave the first-person layer out and adds, as its child, the camera that draws
/// only that layer after it over a cleared depth, so that the held weapon never cuts into walls.
engine::Camera& AddWeaponCamera(engine::Camera& main);
