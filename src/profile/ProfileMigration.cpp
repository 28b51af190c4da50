#include "profile/ProfileMigration.h"

#include "profile/EquipmentNames.h"
#include "profile/ProfileStore.h"
#include "profile/UpgradeNames.h"
#include "profile/WeaponNames.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

namespace
{
using W = WeaponNames;
using U = UpgradeNames;
using Move = std::pair<std::string_view, std::string_view>;

/// Upgrade flags that once meant another upgrade, oldest first.
constexpr std::array<Move, 5> EarlyFlagMoves = {{
    {"Glock17_FullAutoCompensator", "Glock17_FastFire"},
    {"MP40_ExMag", "MP40_HologramSight"},
    {"M1911_ExMag", "M1911_HologramSight"},
    {"DesertEagle_ExMag", "DesertEagle_HologramSight"},
    {"Judge_Compensator", "Judge_HologramSight"},
}};

constexpr std::array<Move, 7> LaterFlagMoves = {{
    {"MP5K_Stock", "MP5K_HologramSight"},
    {"MPX_Suppressor", "MPX_LongBarrel"},
    {"M12_ExMag", "M12_HologramSight"},
    {"Vityaz_Damage", "Vityaz_HologramSight"},
    {"Thompson_Body", "Thompson_HologramSight"},
    {"P90_Body", "P90_HologramSight"},
    {"KrissVector_Grip", "KrissVector_HologramSight"},
}};

/// The starting weapons, whose ownership the flag conversion leaves to their default records.
constexpr std::array<std::string_view, 4> StartingWeapons = {W::M36, W::PPK, W::Colt9mmSMG, W::GrenadePistol};

struct SlotReplacement
{
    std::string_view weapon;
    std::string_view oldName;
    std::string_view newName;
};

constexpr std::array<SlotReplacement, 14> SlotReplacements = {{
    {W::MK18, U::Damage, U::HologramSight},
    {W::MK18, U::ExMag, U::Grip},
    {W::M16A4, U::Damage, U::HologramSight},
    {W::M16A4, U::ExMag, U::Grip},
    {W::AKM, U::Body, U::HologramSight},
    {W::AN94, U::Damage, U::HologramSight},
    {W::G3, U::Grip, U::HologramSight},
    {W::M24, U::HologramSight, U::TelescopicScope},
    {W::SVD, U::Damage, U::CheekPad},
    {W::SVD, U::FastFire, U::TelescopicScope},
    {W::M1Carbine, U::FastFire, U::HologramSight},
    {W::M3, U::Speedloader, U::ShellCarrier},
    {W::M4, U::Speedloader, U::ShellCarrier},
    {W::Saiga12K, U::FastFire, U::Grip},
}};

/// The cash paid back for the withdrawn STKGW stock.
constexpr int StkgwStockRefund = 100;
/// The cash paid back for each used-up utility when utilities became kept items.
constexpr int UtilityRefund = 20;

bool MoveFlags(LegacyFields& legacy, std::span<const Move> moves)
{
    bool changed = false;
    for (const auto& [from, to] : moves)
    {
        if (!legacy.IsSet(from))
            continue;
        legacy[to] = 1;
        legacy[from] = 0;
        changed = true;
    }
    return changed;
}

bool SetIfZero(LegacyFields& legacy, std::string_view flag)
{
    if (legacy[flag] != 0)
        return false;
    legacy[flag] = 1;
    return true;
}

std::string FlagOf(std::string_view weapon, std::string_view upgrade)
{
    return std::string(weapon) + "_" + std::string(upgrade);
}

/// Every upgrade flag of the weapon that is set becomes 0 and marks its slot bought and fitted.
/// Two withdrawn slots have no slot left in the default records: the STKGW stock is paid back
/// and the M79 short barrel becomes the ShortBarrel slot.
void MoveUpgradeFlags(PlayerData& data, std::string_view weapon)
{
    const std::string prefix = std::string(weapon) + "_";
    for (const std::string_view flag : LegacyFields::UpgradeFlags())
    {
        if (!flag.starts_with(prefix) || !data.legacy.IsSet(flag))
            continue;
        data.legacy[flag] = 0;
        const std::string_view upgrade = flag.substr(prefix.size());
        if (flag == FlagOf(W::STKGW, U::ShortStock))
            data.cash += StkgwStockRefund;
        else if (flag == FlagOf(W::M79, U::ShortBarrelSpeed))
            data.GetWeapon(weapon).SetUpgradeHasAndAttach(U::ShortBarrel);
        else
            data.GetWeapon(weapon).SetUpgradeHasAndAttach(upgrade);
    }
}

/// Weapons and upgrades were once int flags on the profile; they become records.
void ConvertFlagsToRecords(PlayerData& data)
{
    data.weapons = ProfileStore::CreateInitialWeapons();
    for (const std::string_view weapon : StartingWeapons)
        MoveUpgradeFlags(data, weapon);
    for (const std::string_view weapon : LegacyFields::WeaponFlags())
    {
        if (weapon == W::M9Knife ||
            std::find(StartingWeapons.begin(), StartingWeapons.end(), weapon) != StartingWeapons.end())
            continue;
        if (!data.legacy.IsSet(weapon))
            continue;
        data.legacy[weapon] = 0;
        data.GetWeapon(weapon).Owned = true;
        MoveUpgradeFlags(data, weapon);
    }
}

/// Skills were once one set of fields; they become the first of four loadouts. The last five
/// legacy skills are dropped, not copied.
void ConvertSkills(PlayerData& data)
{
    data.skills = ProfileStore::CreateInitialSkillGroups();
    data.activeSkillIndex = 0;
    SkillGroup& first = data.skills.front();
    const auto& skills = SkillGroup::Skills();
    for (std::size_t i = 0; i < skills.size(); ++i)
    {
        std::string flag = "Skill_" + std::string(skills[i].name);
        if (i < 25)
            first.*skills[i].level = data.legacy[flag];
        data.legacy[flag] = 0;
    }
    data.legacy["skillpoints"] = 0;
    data.legacy["spentSkillpoints"] = 0;
}
} // namespace

bool ProfileMigration::Run(PlayerData& data)
{
    LegacyFields& legacy = data.legacy;
    Equipment& equipment = data.equipment;
    bool changed = MoveFlags(legacy, EarlyFlagMoves);

    if (legacy[W::M36] == 0)
    {
        legacy[W::M36] = 1;
        legacy[W::Colt9mmSMG] = 1;
        legacy[W::M9Knife] = 1;
        changed = true;
    }
    if (!equipment.primaryWeapon || !equipment.secondaryWeapon)
    {
        equipment = ProfileStore::GetInitialEquipment();
        changed = true;
    }
    // The owned lists have no unset state here: a list missing from the file reads as empty.
    changed |= SetIfZero(legacy, W::GrenadePistol);
    if (legacy.IsSet("Colt9mmSMG_Damage"))
    {
        legacy["Colt9mmSMG_Damage"] = 0;
        legacy["Colt9mmSMG_HologramSight"] = 1;
        changed = true;
    }
    changed |= SetIfZero(legacy, W::PPK);
    changed |= MoveFlags(legacy, LaterFlagMoves);

    if (data.weapons.empty())
    {
        ConvertFlagsToRecords(data);
        changed = true;
    }
    for (const std::string_view name : WeaponNames::ProfileWeapons())
    {
        if (data.IsWeaponDataExists(name))
            continue;
        data.weapons.push_back(PlayerData::CreateWeapon(name));
        changed = true;
    }
    for (const SlotReplacement& replacement : SlotReplacements)
        if (data.IsUpgradeExists(replacement.weapon, replacement.oldName))
            changed |=
                MigrateNewWeaponUpgrade(data, replacement.weapon, replacement.oldName, replacement.newName);

    if (data.skills.empty())
    {
        ConvertSkills(data);
        changed = true;
    }
    if (!data.Migration_GrenadeAndUtilityPersist)
    {
        // Grenades and utilities were once used up; each owned utility is paid back.
        equipment.ownedGrenades.clear();
        data.cash += UtilityRefund * static_cast<int>(equipment.ownedUtilities.size());
        equipment.ownedUtilities.clear();
        data.Migration_GrenadeAndUtilityPersist = true;
        changed = true;
    }
    if (equipment.ownedMedikits.empty())
    {
        equipment.ownedMedikits.push_back(std::string(EquipmentNames::SurvivalMedikit));
        equipment.medikit = std::string(EquipmentNames::SurvivalMedikit);
        changed = true;
    }
    if (data.IsUpgradeExists(W::STKGW, U::ShortStock))
    {
        // Paid back whether or not it was bought.
        data.cash += StkgwStockRefund;
        data.DeleteUpgrade(W::STKGW, U::ShortStock);
        changed = true;
    }
    if (data.IsUpgradeExists(W::M79, U::ShortBarrelSpeed))
        changed |= MigrateNewWeaponUpgrade(data, W::M79, U::ShortBarrelSpeed, U::ShortBarrel);
    if (!data.IsUpgradeExists(W::M320, U::Stock))
    {
        data.CreateWeaponUpgradeIfNotExists(W::M320, U::Stock);
        changed = true;
    }
    if (!data.IsUpgradeExists(W::XM25, U::TelescopicScope))
    {
        data.CreateWeaponUpgradeIfNotExists(W::XM25, U::TelescopicScope);
        changed = true;
    }
    return changed;
}

bool ProfileMigration::MigrateNewWeaponUpgrade(PlayerData& data, std::string_view weapon,
                                               std::string_view oldName, std::string_view newName)
{
    if (!data.IsUpgradeExists(weapon, oldName))
        return false;
    const bool bought = data.GetWeapon(weapon).GetUpgrade(oldName).Has;
    data.DeleteUpgrade(weapon, oldName);
    data.CreateWeaponUpgradeIfNotExists(weapon, newName);
    if (bought)
        data.GetWeapon(weapon).SetUpgradeHasAndAttach(newName);
    return true;
}
