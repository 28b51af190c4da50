/*
 * Pins the tables of weapon, upgrade and equipment names, and the default weapon records that go
 * with them. The tables are checked by size and by entries at chosen positions, so inserting or
 * reordering a name shows up here. PlayerData::CreateWeapon links the tests: one feeds it names it
 * must refuse, one reads ownership from its records, and the last compares its slots with those
 * that ProfileMigration::Run leaves on a full initial list.
 */
#include "platform/core/Errors.h"
#include "profile/EquipmentNames.h"
#include "profile/PlayerData.h"
#include "profile/ProfileMigration.h"
#include "profile/ProfileStore.h"
#include "profile/UpgradeNames.h"
#include "profile/WeaponNames.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

TEST(NameTables, HoldTheirNamesInOrder)
{
    EXPECT_EQ(WeaponNames::All.size(), 67u);
    // A set drops repeats, so an equal count proves that the 67 names are all different.
    EXPECT_EQ(std::set<std::string_view>(WeaponNames::All.begin(), WeaponNames::All.end()).size(), 67u);
    EXPECT_EQ(WeaponNames::All[52], "RPG7");
    EXPECT_EQ(WeaponNames::All[53], "M9Knife");
    EXPECT_EQ(WeaponNames::All[66], "TranquilizerRifle");
    EXPECT_EQ(WeaponNames::Colt9mmSMG, "Colt9mmSMG");

    const auto profile = WeaponNames::ProfileWeapons();
    ASSERT_EQ(profile.size(), 59u);
    EXPECT_EQ(profile.front(), "M36");
    EXPECT_EQ(profile.back(), "Warhammer");

    EXPECT_EQ(UpgradeNames::All.size(), 21u);
    EXPECT_EQ(UpgradeNames::All.front(), "LongBarrel");
    EXPECT_EQ(UpgradeNames::All.back(), "ShellCarrier");
    EXPECT_EQ(EquipmentNames::All.size(), 13u);
    EXPECT_EQ(EquipmentNames::All[3], "SurvivalAmmoBelt");
    EXPECT_EQ(EquipmentNames::All.back(), "MilitaryMedikit");
}

TEST(NameTables, CreateWeaponKnowsOnlyTheProfileWeapons)
{
    // TranquilizerRifle stands in WeaponNames::All yet has no profile record, "m36" shows that
    // case matters, and the empty name must throw rather than give a blank record.
    for (const std::string name : {"Medikit", "M67", "TranquilizerRifle", "m36", ""})
    {
        try
        {
            PlayerData::CreateWeapon(name);
            // Reached only if nothing was thrown; ADD_FAILURE lets the loop go on to the remaining
            // names.
            ADD_FAILURE() << name;
        }
        catch (const engine::Exception& e)
        {
            EXPECT_EQ(std::string(e.what()), "Invalid Weapon: " + name);
        }
    }
}

TEST(NameTables, DefaultRecordsOwnTheStartingWeapons)
{
    std::set<std::string> owned;
    for (const std::string_view name : WeaponNames::ProfileWeapons())
    {
        const Weapon weapon = PlayerData::CreateWeapon(name);
        EXPECT_EQ(weapon.WeaponName, name);
        if (weapon.Owned)
            owned.insert(weapon.WeaponName);
    }
    // Comparing whole sets catches an extra owned weapon as well as a missing one.
    EXPECT_EQ(owned,
              (std::set<std::string>{"M36", "PPK", "Colt9mmSMG", "SG500", "AKS74U", "RDB", "HuntingRifle",
                                     "GrenadePistol", "M9Knife", "BugKillerMK1", "RecAR15"}));
    for (const char* none : {"M9Knife", "ColdSteelBat", "Sledgehammer", "FireAxe", "BallisticKnife",
                             "Warhammer", "BugKillerMK1", "RecAR15"})
        EXPECT_TRUE(PlayerData::CreateWeapon(none).Upgrades.empty()) << none;
}

namespace
{
std::vector<std::string> SlotNames(const Weapon& weapon)
{
    std::vector<std::string> names;
    for (const WeaponUpgrade& slot : weapon.Upgrades)
        names.push_back(slot.Name);
    return names;
}
} // namespace

TEST(NameTables, MigratedDefaultRecordsHaveAtMostTwoSlots)
{
    using Slots = std::vector<std::string>;
    // M3 starts with three slots, so the limit of two holds only after the migration, which here
    // drops Speedloader.
    EXPECT_EQ(SlotNames(PlayerData::CreateWeapon("M3")), (Slots{"Speedloader", "ShellCarrier", "ExMag"}));

    PlayerData data;
    data.weapons = ProfileStore::CreateInitialWeapons();
    ProfileMigration::Run(data);

    // Final slots, in order, of the weapons that the migration alters. A weapon not listed here
    // must keep exactly the slots that CreateWeapon gives it.
    const std::map<std::string, Slots> changed = {
        {"M3", {"ShellCarrier", "ExMag"}},         {"M4", {"ShellCarrier", "ExMag"}},
        {"Saiga12K", {"Grip", "ExMag"}},           {"MK18", {"HologramSight", "Grip"}},
        {"M16A4", {"HologramSight", "Grip"}},      {"G3", {"HologramSight", "ExMag"}},
        {"AKM", {"Grip", "HologramSight"}},        {"AN94", {"HologramSight", "ExMag"}},
        {"M1Carbine", {"ExMag", "HologramSight"}}, {"SVD", {"CheekPad", "TelescopicScope"}},
        {"M24", {"ExMag", "TelescopicScope"}},
    };
    int withSlots = 0;
    std::size_t slots = 0;
    for (const Weapon& weapon : data.weapons)
    {
        EXPECT_LE(weapon.Upgrades.size(), 2u) << weapon.WeaponName;
        withSlots += weapon.Upgrades.empty() ? 0 : 1;
        slots += weapon.Upgrades.size();
        const auto found = changed.find(weapon.WeaponName);
        if (found != changed.end())
            EXPECT_EQ(SlotNames(weapon), found->second) << weapon.WeaponName;
        else
            EXPECT_EQ(SlotNames(weapon), SlotNames(PlayerData::CreateWeapon(weapon.WeaponName)))
                << weapon.WeaponName;
    }
    EXPECT_EQ(data.weapons.size(), 59u);
    // 59 weapons less the 8 without upgrades make 51; with at most two slots each, 97 slots mean
    // 46 weapons with two and 5 with one.
    EXPECT_EQ(withSlots, 51);
    EXPECT_EQ(slots, 97u);
}
