#pragma once

#include <string_view>

namespace TessarokGame::Weapon
{
/// A weapon's class: drives melee handling, kill counters, the shotgun spread rules and the
/// ammo-vest bonuses.
enum class WeaponType
{
    Pistol = 0,
    Revolver = 1,
    SMG = 2,
    Shotgun = 3,
    Rifle = 4,
    DMR = 5,
    SniperRifle = 6,
    Explosive = 7,
    GrenadeLauncher = 8,
    RocketLauncher = 9,
    Equipments = 10,
    Melee = 11
};

/// Only `Burst` changes the fire cycle: semi-automatic and fully automatic weapons both fire
/// again whenever their lock has run out while the fire input is held.
enum class WeaponFireType
{
    SemiAuto = 0,
    FullAuto = 1,
    Burst = 2
};
} // namespace TessarokGame::Weapon
