#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class Model;
}

/// Where a held weapon sits in front of the eye, and the offsets that bring its sights onto the
/// line of sight when aimed. Position in metres from the camera, angles in Euler degrees.
struct WeaponViewPose
{
    glm::vec3 position{0};
    glm::vec3 euler{0};
    /// Aimed pose minus rest pose, with the weapon's own sights.
    glm::vec3 ironSightOffset{0};
    glm::vec3 ironSightAngleOffset{0};
    /// The same with the sight that an upgrade mounts (hologram sight), where there is one.
    glm::vec3 upgradeSightOffset{0};
    glm::vec3 upgradeSightAngleOffset{0};
};

/// The held weapons that have art: "Colt9mmSMG", "M36", "M9Knife".
const std::vector<std::string>& WeaponArtNames();
bool HasWeaponArt(std::string_view weaponName);

/// The weapon alone, muzzle along +Z and top along +Y, for pictures and pickups. Its parts are
/// named as the view's (below) without "Pivot/". Built once per run and shared; throws
/// `Exception` for a name without art.
std::shared_ptr<engine::Model> WeaponModel(std::string_view weaponName);

/// The weapon with gloved hands and forearms. The root part "Pivot" carries the part "Weapon"
/// (the weapon's parts, as in `WeaponModel`) and the parts "RightArm" and, on the guns,
/// "LeftArm"; clips move them by path. Named parts under "Weapon": "Muzzle" where shots and
/// the flash leave (+Z), "CaseSpawnPoint" where cases leave (+X is the way out; the SMG only); the
/// upgrades' parts "Grip", "HologramSight" and the "OriginalSight" it replaces (SMG),
/// "LongBarrel" with its own "Muzzle" and the "OriginalBarrel" it replaces (M36); the moving parts
/// "Magazine", "Bolt", "ChargingHandle", "Trigger" (SMG), "Crane/Cylinder/Cases",
/// "Crane/Cylinder/EjectorRod", "Hammer", "Trigger" (M36), "Blade" (knife).
std::shared_ptr<engine::Model> WeaponViewModel(std::string_view weaponName);

const WeaponViewPose& GetWeaponViewPose(std::string_view weaponName);
