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

/// The held weapons that have art (the registry's entries, WeaponArtRegistry.h).
const std::vector<std::string>& WeaponArtNames();
bool HasWeaponArt(std::string_view weaponName);

/// The weapon alone, muzzle along +Z and top along +Y, for pictures, pickups and the armory.
/// Its parts are named as the view's (below) without "Pivot/"; the parts that upgrades show
/// or replace are direct children with the armory's names ("ForeGrip", "DefaultSight",
/// "HolographicSight" on the Colt9mmSMG; "ShortBarrel", "LongBarrel" on the M36). Built once
/// per run and shared; throws `Exception` for a name without art.
std::shared_ptr<engine::Model> WeaponModel(std::string_view weaponName);

/// The weapon with gloved hands and forearms. The root part "Pivot" carries the part "Weapon"
/// (the weapon's parts, as in `WeaponModel`) and the parts "RightArm" and, on the guns,
/// "LeftArm"; clips move them by path. Under "Weapon": on the guns, "Muzzle" where the flash or
/// the dart leaves (+Z) (a placed charge has none: "Charge" is what leaves the hand),
/// "CaseSpawnPoint" where cases leave (+X is the way out), the upgrades' parts, and the moving
/// parts that the clips turn and slide ("Magazine", "Bolt", "Trigger", "Hammer"...).
std::shared_ptr<engine::Model> WeaponViewModel(std::string_view weaponName);

const WeaponViewPose& GetWeaponViewPose(std::string_view weaponName);

/// The name of the part that the weapon's rules know as `ruleName` (an upgrade's field:
/// "Grip", "OriginalSight"...) on this weapon's model; `ruleName` itself where the model uses
/// that name or has no art.
std::string WeaponPartName(std::string_view weaponName, std::string_view ruleName);
