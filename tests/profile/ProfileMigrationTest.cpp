/*
 * Runs ProfileMigration over a table of old profile states and checks what each turns into. A case
 * builds its state either from a short JSON text, as an old save would hold it, or by editing a
 * newly created profile. One test walks the table, migrates a copy of each state, hands both
 * versions to the case's check and then migrates again to prove that nothing more changes. A
 * second test calls the single slot replacement directly, for a missing slot and an unknown
 * weapon.
 */
#include "profile/ProfileMigration.h"
#include "platform/core/Errors.h"
#include "platform/storage/Json.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileStore.h"

#include <gtest/gtest.h>

namespace
{
using Slots = std::vector<std::string>;

// Returns a copy, so a case can edit its profile without touching the store's shared one. Creating
// the save goes through the store, so this must run inside a test, after the fixture has set the
// pass phrase.
PlayerData NewProfile()
{
    ProfileStore(ProfileStore::FileName).CreateNewSaveFile();
    return ProfileStore::SavedData();
}

/// A profile as an older version of the game wrote it.
PlayerData OldFile(const char* json)
{
    return engine::FromJson<PlayerData>(json);
}

// GetWeapon throws for an unknown weapon, so a misspelt name in a case fails instead of yielding
// an empty list.
Slots SlotNames(const PlayerData& data, const char* weapon)
{
    Slots names;
    for (const WeaponUpgrade& slot : data.GetWeapon(weapon).Upgrades)
        names.push_back(slot.Name);
    return names;
}

// True only when the upgrade is both owned and fitted. False therefore does not prove that it is
// unowned, which is why the negative checks below read Has themselves.
bool Bought(const PlayerData& data, const char* weapon, const char* upgrade)
{
    const WeaponUpgrade& slot = data.GetWeaponUpgrade(weapon, upgrade);
    return slot.Has && slot.Attached;
}

struct MigrationCase
{
    const char* name;
    // Stored as a function and called by the test, because building the table must not yet use the
    // store or the cipher.
    std::function<PlayerData()> make;
    // Gets the state before the migration as well, so that a refund can be checked as a difference
    // from the starting cash.
    std::function<void(const PlayerData& before, const PlayerData& after)> check;
};

// Each entry is one old state with its own check. The runner adds two demands for all of them: the
// first run must report a change and the second must not, so a state that needs no migration does
// not belong here.
const MigrationCase Cases[] = {
    {"a new profile gains the starter flags and the final slots", NewProfile,
     [](const PlayerData&, const PlayerData& after)
     {
         // These five flags are set to 1 even for a new profile and stay set, unlike the other
         // legacy flags, which end at 0.
         for (const char* flag : {"M36", "Colt9mmSMG", "M9Knife", "GrenadePistol", "PPK"})
             EXPECT_EQ(after.legacy[flag], 1) << flag;
         EXPECT_EQ(SlotNames(after, "SVD"), (Slots{"CheekPad", "TelescopicScope"}));
         EXPECT_EQ(after.cash, 0);
     }},
    {"the oldest layout's MK18 with its damage upgrade",
     [] { return OldFile(R"({"MK18":1,"MK18_Damage":1})"); },
     [](const PlayerData&, const PlayerData& after)
     {
         EXPECT_TRUE(after.HasWeapon("MK18"));
         EXPECT_EQ(SlotNames(after, "MK18"), (Slots{"HologramSight", "Grip"}));
         // No MK18_Damage slot is left; the purchase lives on as a fitted HologramSight, while
         // Grip stays unbought.
         EXPECT_TRUE(Bought(after, "MK18", "HologramSight"));
         EXPECT_FALSE(after.GetWeaponUpgrade("MK18", "Grip").Has);
         // Clearing the flags once they are converted keeps a later run from applying them again.
         EXPECT_EQ(after.legacy["MK18"], 0);
         EXPECT_EQ(after.legacy["MK18_Damage"], 0);
         // The old text holds no weapon records, so the migration has to supply the full list.
         // HasWeapon throws for an unlisted name, so the false for Glock17 also proves that its
         // unowned record is there.
         EXPECT_EQ(after.weapons.size(), 59u);
         EXPECT_FALSE(after.HasWeapon("Glock17"));
     }},
    {"a Glock17 with the withdrawn full-auto compensator",
     [] { return OldFile(R"({"Glock17":1,"Glock17_FullAutoCompensator":1})"); },
     [](const PlayerData&, const PlayerData& after)
     {
         EXPECT_TRUE(after.HasWeapon("Glock17"));
         // FastFire takes over the purchase of the withdrawn part; ExMag must not be given away
         // with it.
         EXPECT_TRUE(Bought(after, "Glock17", "FastFire"));
         EXPECT_FALSE(after.GetWeaponUpgrade("Glock17", "ExMag").Has);
     }},
    {"starting weapons keep their ownership; only their upgrades move",
     []
     { return OldFile(R"({"M36":1,"M36_FastFire":1,"Colt9mmSMG_Damage":1,"GrenadePistol_IronSight":1})"); },
     [](const PlayerData&, const PlayerData& after)
     {
         EXPECT_TRUE(Bought(after, "M36", "FastFire"));
         EXPECT_FALSE(after.GetWeaponUpgrade("M36", "LongBarrel").Has);
         // The upgrade moves although the old text has no Colt9mmSMG flag.
         EXPECT_TRUE(Bought(after, "Colt9mmSMG", "HologramSight"));
         EXPECT_TRUE(Bought(after, "GrenadePistol", "IronSight"));
         // The weapon flag of a starting weapon is kept at 1, while its upgrade flag is used up
         // and cleared.
         EXPECT_EQ(after.legacy["M36"], 1);
         EXPECT_EQ(after.legacy["M36_FastFire"], 0);
     }},
    {"the legacy STKGW stock on an owned STKGW is paid back",
     [] { return OldFile(R"({"STKGW":1,"STKGW_ShortStock":1,"STKGW_ExplosiveDamage":1,"cash":5})"); },
     [](const PlayerData&, const PlayerData& after)
     {
         // 5 from the old text plus 100 for the stock makes 105.
         EXPECT_EQ(after.cash, 105);
         EXPECT_EQ(after.legacy["STKGW_ShortStock"], 0);
         EXPECT_EQ(SlotNames(after, "STKGW"), (Slots{"ExplosiveDamage"}));
         EXPECT_TRUE(Bought(after, "STKGW", "ExplosiveDamage"));
     }},
    {"the legacy M79 short barrel becomes the ShortBarrel",
     [] { return OldFile(R"({"M79":1,"M79_ShortBarrelSpeed":1})"); },
     [](const PlayerData&, const PlayerData& after)
     {
         // Only the barrel was bought, so ShortStock on the same weapon must stay unowned.
         EXPECT_TRUE(Bought(after, "M79", "ShortBarrel"));
         EXPECT_FALSE(after.GetWeaponUpgrade("M79", "ShortStock").Has);
         EXPECT_EQ(after.legacy["M79_ShortBarrelSpeed"], 0);
     }},
    {"a record's unbought STKGW stock slot is paid back and deleted",
     []
     {
         PlayerData data = NewProfile();
         // A slot added this way starts unbought and detached, so the refund of 100 depends on the
         // slot being there and not on its Has flag.
         data.CreateWeaponUpgradeIfNotExists("STKGW", "ShortStock");
         return data;
     },
     [](const PlayerData& before, const PlayerData& after)
     {
         EXPECT_EQ(after.cash, before.cash + 100);
         EXPECT_FALSE(after.IsUpgradeExists("STKGW", "ShortStock"));
     }},
    {"a record's bought but detached ShortBarrelSpeed becomes a fitted ShortBarrel",
     []
     {
         PlayerData data = NewProfile();
         data.CreateWeaponUpgradeIfNotExists("M79", "ShortBarrelSpeed");
         // Only Has is set; Attached stays false, so the check below shows that the migration also
         // fits the replacement.
         data.GetWeaponUpgrade("M79", "ShortBarrelSpeed").Has = true;
         return data;
     },
     [](const PlayerData&, const PlayerData& after)
     {
         // The replacement goes to the end of the list, after the slot that was already there.
         EXPECT_EQ(SlotNames(after, "M79"), (Slots{"ShortStock", "ShortBarrel"}));
         EXPECT_TRUE(Bought(after, "M79", "ShortBarrel"));
     }},
    {"used-up utilities are paid back once",
     []
     {
         PlayerData data = NewProfile();
         // A new profile counts as already converted; clearing the flag makes the refund run.
         data.Migration_GrenadeAndUtilityPersist = false;
         data.equipment.ownedUtilities = {"C4", "C4", "Claymore"};
         data.equipment.ownedGrenades = {"M67"};
         data.equipment.grenade = "M67";
         data.equipment.utility = "C4";
         return data;
     },
     [](const PlayerData& before, const PlayerData& after)
     {
         // The owned lists are emptied for 60 in total, but the equipped M67 and C4 stay in their
         // slots. The flag ends up set, and the runner's second pass shows that nothing is paid
         // again.
         EXPECT_EQ(after.cash, before.cash + 60);
         EXPECT_TRUE(after.equipment.ownedUtilities.empty());
         EXPECT_TRUE(after.equipment.ownedGrenades.empty());
         EXPECT_EQ(after.equipment.grenade, "M67");
         EXPECT_EQ(after.equipment.utility, "C4");
         EXPECT_TRUE(after.Migration_GrenadeAndUtilityPersist);
     }},
    {"no medikit: the survival medikit is owned and equipped",
     []
     {
         PlayerData data = NewProfile();
         // Both the owned list and the equipped slot are emptied, since the migration has to
         // restore the two together.
         data.equipment.ownedMedikits.clear();
         data.equipment.medikit.reset();
         return data;
     },
     [](const PlayerData&, const PlayerData& after)
     {
         EXPECT_EQ(after.equipment.ownedMedikits, (Slots{"SurvivalMedikit"}));
         EXPECT_EQ(after.equipment.medikit, "SurvivalMedikit");
     }},
    {"legacy skills fill the first loadout, the last five are dropped",
     []
     { return OldFile(R"({"Skill_Painkiller":3,"Skill_Shockwave":1,"Skill_Brawler":2,"skillpoints":9})"); },
     [](const PlayerData&, const PlayerData& after)
     {
         // ASSERT leaves only this lambda, which is enough to protect the indexing below; the
         // runner then carries on with the second pass.
         ASSERT_EQ(after.skills.size(), 4u);
         EXPECT_EQ(after.skills[0].Painkiller, 3);
         EXPECT_EQ(after.skills[0].Shockwave, 1);
         // Brawler is among the last five skills, so its 2 points are lost, yet its legacy field
         // is cleared like the others.
         EXPECT_EQ(after.skills[0].Brawler, 0);
         EXPECT_EQ(after.skills[1].SpentSkillpoints(), 0);
         for (const char* field : {"Skill_Painkiller", "Skill_Shockwave", "Skill_Brawler", "skillpoints"})
             EXPECT_EQ(after.legacy[field], 0) << field;
     }},
    {"a loadout without its weapon slots is replaced whole",
     []
     {
         // The primary weapon is given but the secondary and melee slots are missing. The
         // equipment is then replaced as a whole, so even the valid armor and its ownership are
         // gone afterwards.
         return OldFile(
             R"({"equipment":{"primaryWeapon":"MK18","armor":"BodyArmor","ownedArmors":["BodyArmor"]}})");
     },
     [](const PlayerData&, const PlayerData& after)
     {
         EXPECT_EQ(after.equipment.primaryWeapon, "Colt9mmSMG");
         EXPECT_EQ(after.equipment.secondaryWeapon, "M36");
         EXPECT_EQ(after.equipment.meleeWeapon, "M9Knife");
         EXPECT_FALSE(after.equipment.armor.has_value());
         EXPECT_TRUE(after.equipment.ownedArmors.empty());
     }},
    {"every legacy flag at once",
     []
     {
         // A default record has no weapons or skill groups of its own, so everything found
         // afterwards comes from the migration and the flags.
         PlayerData data;
         for (const std::string_view field : LegacyFields::Names())
             data.legacy[field] = 1;
         return data;
     },
     [](const PlayerData&, const PlayerData& after)
     {
         for (const std::string_view field : LegacyFields::Names())
         {
             // The same five starting weapons as in the first case keep their flag; each other
             // legacy field must be back at 0.
             const bool starter = field == "M36" || field == "PPK" || field == "Colt9mmSMG" ||
                                  field == "GrenadePistol" || field == "M9Knife";
             EXPECT_EQ(after.legacy[field], starter ? 1 : 0) << field;
         }
         for (const std::string_view weapon : LegacyFields::WeaponFlags())
             EXPECT_TRUE(after.HasWeapon(weapon)) << weapon;
         EXPECT_TRUE(Bought(after, "SVD", "CheekPad"));
         EXPECT_TRUE(Bought(after, "SVD", "TelescopicScope"));
         EXPECT_TRUE(Bought(after, "M3", "ShellCarrier"));
         EXPECT_EQ(after.cash, 100); // the STKGW stock
         // 30 skills at 1 point each, less the five that are dropped, leave 25.
         EXPECT_EQ(after.skills[0].SpentSkillpoints(), 25);
     }},
};
} // namespace

class ProfileMigrationTest : public ProfileTest
{
};

TEST_F(ProfileMigrationTest, ConvertsEachOldStateOnceAndThenChangesNothing)
{
    for (const MigrationCase& c : Cases)
    {
        // The cases share the same assertion lines, so the trace is what tells which one failed.
        SCOPED_TRACE(c.name);
        const PlayerData before = c.make();
        // Run changes its argument in place, so the copy keeps the starting state for the check.
        PlayerData after = before;
        EXPECT_TRUE(ProfileMigration::Run(after));
        c.check(before, after);

        const std::string migrated = engine::ToJson(after);
        EXPECT_FALSE(ProfileMigration::Run(after));
        // Comparing the full JSON text covers every written field, so a second run that altered
        // something but returned false would still be caught.
        EXPECT_EQ(engine::ToJson(after), migrated);
    }
}

TEST_F(ProfileMigrationTest, ReplacingASlotThatIsMissingChangesNothing)
{
    PlayerData data = NewProfile();
    // M36 exists but has no ExMag slot: the call returns false and must not add Grip on its own.
    // An unknown weapon is an error instead, as the last line shows.
    EXPECT_FALSE(ProfileMigration::MigrateNewWeaponUpgrade(data, "M36", "ExMag", "Grip"));
    EXPECT_EQ(SlotNames(data, "M36"), (Slots{"LongBarrel", "FastFire"}));
    EXPECT_THROW(ProfileMigration::MigrateNewWeaponUpgrade(data, "Nope", "ExMag", "Grip"), engine::Exception);
}
