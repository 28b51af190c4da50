#pragma once

#include "combatants/DamageType.h"
#include "match/Crosshair.h"
#include "weapons/CaseType.h"
#include "weapons/GrenadeType.h"
#include "weapons/RocketType.h"
#include "weapons/UpgradeTuning.h"
#include "weapons/WeaponType.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class WeaponBase;

/// A weapon's numbers as the content gives them: a file in the weapons folder per weapon and per
/// family, each naming the file it inherits from ("inherits") and holding only its differences.
/// Read and checked at load: a fault names the file and the key. Keys left out keep the
/// weapon's own defaults.
class WeaponDefinition
{
public:
    using WeaponType = TessarokGame::Weapon::WeaponType;
    using WeaponFireType = TessarokGame::Weapon::WeaponFireType;

    WeaponType weaponType = WeaponType::Pistol;
    DamageType damageType = DamageType::Unknown;
    WeaponFireType fireType = WeaponFireType::SemiAuto;
    ::Crosshair crosshair = ::Crosshair::Cross;
    CaseType caseType = CaseType::Pistol;

    float damage = 20;
    float damageMultiplierClose = 1;
    float damageMultiplierMiddle = 1;
    float damageMultiplierLong = 1;
    float fireRate = 1;
    int burstFireCount = 3;
    float burstFireRate = 1;
    float range = 100;
    int pellets = 1;
    float spread = 0.5f;
    float recoil = 0.5f;
    int penetrationCount = 0;

    bool useAmmo = true;
    int ammoPerClip = 30;
    int maxAmmo = 120;
    float ammoCostPerBullet = 1;
    int pickupAmmo = 10;

    bool supportAutoFire = true;
    float autoFireRange = 20;
    bool canAim = true;
    glm::vec3 ironSightOffset{0};
    glm::vec3 ironSightAngleOffset{0};
    float ironSightSpeed = 10;
    bool useScopeTexture = false;
    float zoomAmount = 1;
    float scopedTime = 0.2f;

    glm::vec3 casingSpawnVelocity{5, 0, 0};
    float casingRandomPushForceMin = 2;
    float casingRandomPushForceMax = 4;

    /// Melee weapons: the attack states, one picked at random per swing.
    std::vector<std::string> fireAnimations{"Fire"};

    /// Launchers and placed charges: the pool of their projectile, its launch speed and the
    /// explosion handed to it; the round or rocket model that it shows.
    std::string projectileName;
    float projectilePower = 100;
    float projectileExplosionDamage = 50;
    float explosiveRadius = 7.5f;
    GrenadeType grenadeType = GrenadeType::Grenade40mm;
    RocketType rocketType = RocketType::M72;
    /// The ballistic knife's blade shot.
    float projectileDamage = 200;
    float projectileRange = 50;
    /// The warhammer's charged blow.
    float explosionDamage = 200;
    float explosionRadius = 7.5f;

    /// Numbers for the weapon's upgrades, by upgrade name.
    std::map<std::string, UpgradeTuning, std::less<>> upgrades;

    /// Reads `name`.json from `folder` and every file it inherits from, the farthest first.
    static WeaponDefinition Load(const std::filesystem::path& folder, const std::string& name);

    /// Puts the numbers on the weapon and tunes its upgrade components; an upgrade that the
    /// definition tunes but the weapon does not carry raises a format error naming it.
    void ApplyTo(WeaponBase& weapon) const;

private:
    std::vector<std::string> m_Sources;
};
