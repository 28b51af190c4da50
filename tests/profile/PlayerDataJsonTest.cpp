/*
 * Checks the JSON form of a profile in both directions. The writing tests get their document from
 * NewProfileJson, which creates a save through ProfileStore, edits the store's shared profile,
 * turns it into text with engine::ToJson and parses that text again. The reading tests hand short
 * JSON texts straight to engine::FromJson and look at the defaults or the error. Parsing uses
 * ordered_json because nlohmann's default object type sorts its keys, which would hide the order
 * under test. The base fixture resets the shared profile around each test, so the edits do not
 * leak.
 */
#include "platform/core/Errors.h"
#include "platform/storage/Json.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace
{
// Gives the keys in iteration order, which for ordered_json is the order in which they stand in
// the text.
std::vector<std::string> Keys(const Json& object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

class PlayerDataJsonTest : public ProfileTest
{
protected:
    // CreateNewSaveFile has to come before the edits: it fills the weapon list, and GetWeapon
    // throws for a name that the list lacks.
    Json NewProfileJson()
    {
        ProfileStore store(ProfileStore::FileName);
        store.CreateNewSaveFile();
        PlayerData& data = ProfileStore::SavedData();
        // A fixed time keeps the result independent of the clock; this is the serialized form of
        // 1970-01-01.
        data.lastUpdatedTime = "-8602016068854775808";
        // A whole number on purpose: the writer must still mark it as floating point, or it would
        // parse back as an integer.
        data.totalPlayTime = 440.0;
        data.AddAbility(Ability::Veteran);
        data.GetWeapon("M36").SetUpgradeHasAndAttach("FastFire");
        const std::string text = engine::ToJson(data);
        // The search covers the entire text, so a blank inside a key or value would fail here just
        // like one from indentation.
        EXPECT_EQ(text.find_first_of(" \n"), std::string::npos) << "compact text has no blanks";
        return Json::parse(text);
    }
};
} // namespace

TEST_F(PlayerDataJsonTest, TheFileHoldsAll212FieldsInDeclarationOrder)
{
    const Json json = NewProfileJson();
    const std::vector<std::string> keys = Keys(json);
    // The parts add up as 47 keys up to RPG7, 95 from M36_LongBarrel to RPG7_ExplosiveDamage, 2
    // for skill points, 30 skills and 38 current fields: 212. ASSERT stops the test on a wrong
    // count, since the lines below index into the vector and start a range at 174.
    ASSERT_EQ(keys.size(), 212u);
    EXPECT_EQ(keys[0], "M9Knife");
    EXPECT_EQ(keys[46], "RPG7");
    EXPECT_EQ(keys[47], "M36_LongBarrel");
    EXPECT_EQ(keys[141], "RPG7_ExplosiveDamage");
    EXPECT_EQ(keys[142], "skillpoints");
    EXPECT_EQ(keys[143], "spentSkillpoints");
    EXPECT_EQ(keys[144], "Skill_AdditionalSupplyments");
    EXPECT_EQ(keys[173], "Skill_Brawler");
    const std::vector<std::string> current(keys.begin() + 174, keys.end());
    EXPECT_EQ(current, (std::vector<std::string>{"Migration_GrenadeAndUtilityPersist",
                                                 "totalPlayTime",
                                                 "lastUpdatedTime",
                                                 "spentCash",
                                                 "totalKills",
                                                 "cash",
                                                 "weaponsUpgraded",
                                                 "removeAds",
                                                 "tutorialPlayed",
                                                 "tutorialSkipped",
                                                 "exp",
                                                 "rexp",
                                                 "level",
                                                 "item_doubleExp",
                                                 "equipment",
                                                 "weapons",
                                                 "activeSkillIndex",
                                                 "skills",
                                                 "unlocked2ndSkillGroup",
                                                 "unlocked3rdSkillGroup",
                                                 "unlocked4thSkillGroup",
                                                 "abilities",
                                                 "killsRevolver",
                                                 "killsPistol",
                                                 "killsSMG",
                                                 "killsShotgun",
                                                 "killsRifle",
                                                 "killsDMR",
                                                 "killsSniperRifle",
                                                 "killsExplosive",
                                                 "killsSentry",
                                                 "killsMobileSentry",
                                                 "killsMelee",
                                                 "killsBrute",
                                                 "killsBomber",
                                                 "killsSWAT",
                                                 "killsHunter",
                                                 "killsCommando"}));
    // The first 174 keys are the legacy fields. They are written as integers even where they act
    // as flags, and reading refuses a boolean for them.
    for (std::size_t i = 0; i < 174; ++i)
        EXPECT_TRUE(json[keys[i]].is_number_integer()) << keys[i];
}

TEST_F(PlayerDataJsonTest, NestedRecordsAndValuesHaveTheirJsonForms)
{
    const Json json = NewProfileJson();
    EXPECT_TRUE(json["Migration_GrenadeAndUtilityPersist"].is_boolean());
    EXPECT_TRUE(json["totalPlayTime"].is_number_float());
    EXPECT_EQ(json["lastUpdatedTime"], "-8602016068854775808");
    // Abilities are written as their numeric values; the single Veteran added by the helper
    // becomes 5.
    EXPECT_EQ(json["abilities"], Json::parse("[5]"));
    EXPECT_EQ(Keys(json["equipment"]),
              (std::vector<std::string>{"primaryWeapon", "secondaryWeapon", "meleeWeapon", "grenade",
                                        "ownedGrenades", "utility", "ownedUtilities", "armor", "ownedArmors",
                                        "ammoBelt", "ownedAmmoBelts", "mobilityBoots", "ownedMobilityBoots",
                                        "medikit", "ownedMedikits"}));
    EXPECT_TRUE(json["equipment"]["grenade"].is_null()); // an unset slot
    // The exact text fixes key order as well as values. FastFire has both flags set because the
    // helper called SetUpgradeHasAndAttach, while LongBarrel shows the untouched state.
    EXPECT_EQ(
        json["weapons"][0].dump(),
        R"({"WeaponName":"M36","Owned":true,"Upgrades":[{"Name":"LongBarrel","Attached":false,"Has":false},)"
        R"({"Name":"FastFire","Attached":true,"Has":true}]})");
    const std::vector<std::string> skillKeys = Keys(json["skills"][0]);
    // Guards the fixed index below. Shockwave at 24 is the last of the first 25 skills; the five
    // after it, ending with Brawler, are the ones that the migration does not carry over from the
    // legacy fields.
    ASSERT_EQ(skillKeys.size(), 30u);
    EXPECT_EQ(skillKeys.front(), "AdditionalSupplyments");
    EXPECT_EQ(skillKeys[24], "Shockwave");
    EXPECT_EQ(skillKeys.back(), "Brawler");
}

TEST_F(PlayerDataJsonTest, AnOlderLayoutLoadsWithDefaultsForWhatItLacks)
{
    // Unknown keys are skipped and absent ones take their defaults, also inside the partly filled
    // equipment object. No migration runs here, so the legacy values stay as read and the weapon
    // list stays empty although M36 is set.
    const auto data = engine::FromJson<PlayerData>(
        R"({"M36":1,"MK18_Damage":1,"cash":50,"equipment":{"primaryWeapon":"M36"},"obsoleteKey":[1,2]})");
    EXPECT_EQ(data.legacy["M36"], 1);
    EXPECT_EQ(data.legacy["MK18_Damage"], 1);
    EXPECT_EQ(data.cash, 50);
    EXPECT_EQ(data.equipment.primaryWeapon, "M36");
    EXPECT_FALSE(data.equipment.secondaryWeapon.has_value());
    EXPECT_TRUE(data.equipment.ownedArmors.empty());
    EXPECT_TRUE(data.weapons.empty());
    EXPECT_TRUE(data.skills.empty());
    EXPECT_FALSE(data.lastUpdatedTime.has_value());
}

TEST_F(PlayerDataJsonTest, AValueOfTheWrongTypeNamesItsKey)
{
    try
    {
        // The first weapon is valid, so the reported path must carry index 1 and not merely name
        // the field.
        engine::FromJson<PlayerData>(
            R"({"weapons":[{"WeaponName":"M36","Owned":true},{"WeaponName":"PPK","Owned":"yes"}]})");
        // FAIL leaves the test at once, and is reached only when the bad value was read without an
        // exception.
        FAIL() << "accepted";
    }
    catch (const engine::FormatError& e)
    {
        EXPECT_NE(std::string(e.what()).find("'weapons[1].Owned'"), std::string::npos) << e.what();
    }
    // A boolean is not converted to 1 for an integer field.
    EXPECT_THROW(engine::FromJson<PlayerData>(R"({"M36":true})"), engine::FormatError);
}
