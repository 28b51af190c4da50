/*
 * Gives each loadout slot an explicit integer, with gaps after 3 and 10.
 */
#pragma once

/// The loadout slots.
enum class EquipmentType : int
{
    PrimaryWeapon = 0,
    SecondaryWeapon = 1,
    MeleeWeapon = 2,
    Grenade = 3,
    Utility = 10,
    Armor = 100,
    AmmoBelt = 101,
    MobilityBoots = 102,
    Medikit = 103
};
