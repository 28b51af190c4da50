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
/// it ("Pivot", "Pivot/Weapon/...") and a gun's muzzle flashes (particles and a light):
/// "Muzzle/Flash", and on the long barrel "LongBarrel/Muzzle/Flash". Parts that upgrades show
/// start hidden ("HologramSight", "Grip", "LongBarrel"); the parts they replace start shown. The weapon's
/// rules are added by the caller.
engine::GameObject& BuildWeaponView(engine::Scene& scene, std::string_view weaponName,
                                    engine::Transform* parent);

/// Makes `main` leave the first-person layer out and adds, as its child, the camera that draws
/// only that layer after it over a cleared depth, so that the held weapon never cuts into walls.
engine::Camera& AddWeaponCamera(engine::Camera& main);
