/*
 * Ties each legacy field name to a position, and so to its value in m_Values. The table's order is
 * the contract: Map pairs Names()[i] with m_Values[i], while WeaponFlags and UpgradeFlags cut the
 * table purely by position. Indexes 0 to 46 are weapon flags, 47 to 141 upgrade flags, 142 and 143
 * the skill points, and 144 to 173 the skill levels. A surplus name does not compile, but a
 * missing one leaves an empty name at the end.
 */
#include "profile/LegacyFields.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <string>

namespace
{
// clang-format off
constexpr std::array<std::string_view, LegacyFields::Count> FieldNames = {
    // Weapons, 1 = owned.
    "M9Knife", "M36", "PPK", "Glock17", "MP40", "M1911", "DesertEagle", "Judge", "M500", "BugKillerMK1",
    "Colt9mmSMG", "MP5K", "M12", "MPX", "Mac10", "Thompson", "Vityaz", "P90", "KrissVector", "Evo", "UMP45",
    "M3", "DblShotgun", "M4", "Six12", "Saiga12K", "AA12", "MK18", "RecAR15", "M16A4", "G3", "AKM", "AN94",
    "AK12", "M1Carbine", "SVD", "M14", "Crossbow", "M24", "AWM", "GrenadePistol", "STKGW", "M79", "M320",
    "XM25", "M72", "RPG7",
    // Upgrades, weapon + "_" + upgrade, 1 = bought and fitted.
    "M36_LongBarrel", "M36_FastFire", "PPK_Suppressor", "PPK_ExMag", "Glock17_FullAutoCompensator",
    "Glock17_ExMag", "Glock17_FastFire", "MP40_Suppressor", "MP40_HologramSight", "MP40_ExMag",
    "M1911_Compensator", "M1911_HologramSight", "M1911_ExMag", "DesertEagle_Compensator",
    "DesertEagle_ExMag", "DesertEagle_HologramSight", "Judge_Compensator", "Judge_HologramSight",
    "Judge_LaserSight", "M500_LongBarrel", "M500_Damage", "Colt9mmSMG_Grip", "Colt9mmSMG_Damage",
    "Colt9mmSMG_HologramSight", "MP5K_Stock", "MP5K_ExMag", "MP5K_HologramSight", "M12_Stock", "M12_ExMag",
    "M12_HologramSight", "MPX_Stock", "MPX_Suppressor", "MPX_LongBarrel", "Mac10_Suppressor", "Mac10_Grip",
    "Thompson_Body", "Thompson_ExMag", "Thompson_HologramSight", "Vityaz_Damage", "Vityaz_HologramSight",
    "Vityaz_Grip", "P90_Suppressor", "P90_Body", "P90_HologramSight", "KrissVector_Grip",
    "KrissVector_HologramSight", "KrissVector_ExMag", "Evo_Grip", "Evo_HologramSight", "UMP45_Grip",
    "UMP45_HologramSight", "M3_Speedloader", "M3_ExMag", "DblShotgun_ShortBarrel", "DblShotgun_ShortStock",
    "M4_Speedloader", "M4_ExMag", "Six12_Grip", "Six12_LongBarrel", "Saiga12K_FastFire", "Saiga12K_ExMag",
    "AA12_Body", "AA12_ExMag", "MK18_Damage", "MK18_ExMag", "M16A4_Damage", "M16A4_ExMag", "G3_Grip",
    "G3_ExMag", "AKM_Grip", "AKM_Body", "AN94_Damage", "AN94_ExMag", "AK12_HologramSight", "AK12_Grip",
    "M1Carbine_ExMag", "M1Carbine_FastFire", "SVD_Damage", "SVD_FastFire", "M14_ExMag", "M14_HologramSight",
    "Crossbow_HologramSight", "M24_ExMag", "M24_HologramSight", "AWM_Muzzlebrake", "AWM_TelescopicScope",
    "GrenadePistol_IronSight", "STKGW_ShortStock", "STKGW_ExplosiveDamage", "M79_ShortStock",
    "M79_ShortBarrelSpeed", "M320_IronSight", "XM25_ExplosiveDamage", "M72_ExplosiveDamage",
    "RPG7_ExplosiveDamage",
    // Skill points, then the skill levels.
    "skillpoints", "spentSkillpoints", "Skill_AdditionalSupplyments", "Skill_Painkiller",
    "Skill_PharmaceuticalImprovements", "Skill_CombatMedic", "Skill_Adrenaline", "Skill_Scavenger",
    "Skill_TradingSkills", "Skill_Scout", "Skill_Avenger", "Skill_Survivalist", "Skill_ReloadExpert",
    "Skill_KillerInstinct", "Skill_SteadyAim", "Skill_EagleEye", "Skill_BattleSense",
    "Skill_TargetingModule", "Skill_MassProduction", "Skill_QuickDeploy", "Skill_SentryHollowPoint",
    "Skill_ExtraAmmoSpace", "Skill_FlakJacket", "Skill_Grenadier", "Skill_DirectHit",
    "Skill_ExplosiveAmmoVest", "Skill_Shockwave", "Skill_KillingBlow", "Skill_HardTrained", "Skill_Diesel",
    "Skill_Berserker", "Skill_Brawler"
};
// clang-format on
} // namespace

// The span views a table with static lifetime, so it can be kept for as long as the program runs.
std::span<const std::string_view, LegacyFields::Count> LegacyFields::Names()
{
    return FieldNames;
}

std::size_t LegacyFields::IndexOf(std::string_view name)
{
    // A linear, case-sensitive search for the whole name: "M36" gives 1 and "M36_LongBarrel" gives
    // 47. If a name were listed twice, the second entry could not be reached by name.
    const auto found = std::find(FieldNames.begin(), FieldNames.end(), name);
    // Throwing here means both operators index m_Values only with a position from the table, so
    // they need no range check of their own.
    if (found == FieldNames.end())
        throw engine::Exception("Invalid legacy field: " + std::string(name));
    return static_cast<std::size_t>(found - FieldNames.begin());
}

// Unlike a map's operator, this adds no entry for an unknown name; IndexOf throws instead. The
// reference points into this object's array and lives as long as the object.
int& LegacyFields::operator[](std::string_view name)
{
    return m_Values[IndexOf(name)];
}

// Returns a copy, so a const record cannot be changed through it.
int LegacyFields::operator[](std::string_view name) const
{
    return m_Values[IndexOf(name)];
}
