/*
 * Exercises a PlayerData object in memory: finding weapons and upgrades, editing slots, counting
 * abilities, choosing a skill loadout and converting times. The fixture fills one record with the
 * initial weapons and skill groups before each test, and the tests change it through its own
 * methods. The skill point test also sets the level of ProfileStore's shared profile, because that
 * is where the level is read. The time conversion is static and is tested without the fixture.
 */
#include "profile/PlayerData.h"
#include "platform/core/Errors.h"
#include "profile/ProfileFixture.h"
#include "profile/ProfileStore.h"

#include <gtest/gtest.h>

namespace
{
class PlayerDataTest : public ProfileTest
{
protected:
    void SetUp() override
    {
        // GoogleTest calls only the most derived SetUp, so the base must be called here to set the
        // pass phrase and reset the store.
        ProfileTest::SetUp();
        data.weapons = ProfileStore::CreateInitialWeapons();
        data.skills = ProfileStore::CreateInitialSkillGroups();
    }

    PlayerData data;
};

// Returns the message of an engine::Exception, or "no error" when the call succeeds; an exception
// of another kind passes through and fails the test.
template <class F>
std::string ErrorOf(F&& call)
{
    try
    {
        call();
    }
    catch (const engine::Exception& e)
    {
        return e.what();
    }
    return "no error";
}
} // namespace

TEST_F(PlayerDataTest, LookUpFailuresCarryTheirMessages)
{
    EXPECT_EQ(ErrorOf([&] { data.GetWeapon("Nope"); }), "Invalid Weapon Name: Nope");
    // An unknown name throws even from this yes-or-no query; false is kept for a known weapon that
    // is not owned, such as Glock17 below.
    EXPECT_EQ(ErrorOf([&] { data.HasWeapon("m36"); }), "Invalid Weapon Name: m36");
    EXPECT_EQ(ErrorOf([&] { data.DeleteUpgrade("Nope", "ExMag"); }), "Invalid Weapon Name: Nope");
    EXPECT_EQ(ErrorOf([&] { data.GetWeaponUpgrade("M36", "ExMag"); }), "Invalid Weapon Upgrade: M36_ExMag");
    EXPECT_EQ(ErrorOf([&] { data.HasUpgradeAttached("M36", "ExMag"); }), "Invalid Weapon Upgrade: M36_ExMag");
    // Asked directly, the weapon words its error differently: a space between the names, where
    // PlayerData joins them with an underscore.
    EXPECT_EQ(ErrorOf([&] { data.GetWeapon("M36").GetUpgrade("ExMag"); }), "Invalid Upgrade: M36 ExMag");
    EXPECT_TRUE(data.HasWeapon("M36"));
    EXPECT_FALSE(data.HasWeapon("Glock17"));
}

TEST_F(PlayerDataTest, SlotEditsKeepOneSlotPerName)
{
    data.DeleteUpgrade("M36", "ExMag"); // no such slot: nothing happens
    data.CreateWeaponUpgradeIfNotExists("M36", "ExMag");
    // M36 starts with LongBarrel and FastFire, so after two identical calls the count must be 3,
    // not 4.
    data.CreateWeaponUpgradeIfNotExists("M36", "ExMag");
    const std::vector<WeaponUpgrade>& slots = data.GetWeapon("M36").Upgrades;
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[2].Name, "ExMag");

    // Bought and fitted first, so that flags wrongly carried over to the replacement would show.
    data.GetWeapon("M36").SetUpgradeHasAndAttach("LongBarrel");
    data.ReplaceUpgrade("M36", "LongBarrel", "Suppressor");
    EXPECT_FALSE(data.IsUpgradeExists("M36", "LongBarrel"));
    const WeaponUpgrade& added = data.GetWeaponUpgrade("M36", "Suppressor");
    EXPECT_FALSE(added.Has);
    EXPECT_FALSE(added.Attached);
    EXPECT_EQ(data.GetWeapon("M36").Upgrades.back().Name, "Suppressor");
}

TEST_F(PlayerDataTest, AbilitiesCountEachPurchase)
{
    data.AddAbility(Ability::Veteran);
    data.AddAbility(Ability::Grenadier);
    data.AddAbility(Ability::Veteran);
    // Removes one entry, the earliest match: Veteran, Grenadier, Veteran becomes Grenadier,
    // Veteran.
    data.RemoveAbility(Ability::Veteran);
    EXPECT_TRUE(data.HasAbility(Ability::Veteran));
    EXPECT_EQ(data.abilities, (std::vector<Ability>{Ability::Grenadier, Ability::Veteran}));
    data.RemoveAbility(Ability::ExtraAmmo); // none: nothing happens
    EXPECT_EQ(data.abilities.size(), 2u);
}

TEST_F(PlayerDataTest, SkillPointsAreTheStoreProfilesLevelMinusTheSpentLevels)
{
    ProfileStore::SavedData().level = 5;
    data.level = 30; // another record's level does not count
    SkillGroup& group = data.GetActiveSkillGroup();
    group.Painkiller = 3;
    group.Brawler = 4;
    EXPECT_EQ(group.SpentSkillpoints(), 7);
    // 5 from the store less 7 spent gives -2; the result is not clamped at zero. Using this
    // record's level of 30 would give 23.
    EXPECT_EQ(group.Skillpoints(), -2);
}

TEST_F(PlayerDataTest, ActiveSkillGroupOutsideTheListIsOutOfRange)
{
    // Index 3 is the last of the four initial groups, so 4 and -1 lie just outside on either side.
    data.activeSkillIndex = 3;
    EXPECT_NO_THROW(data.GetActiveSkillGroup());
    for (const int index : {4, -1})
    {
        data.activeSkillIndex = index;
        EXPECT_THROW(data.GetActiveSkillGroup(), engine::ArgumentOutOfRange) << index;
    }
}

TEST(PlayerDataTime, SerializedTimeIsTicksSinceYearOneMarkedLocal)
{
    using namespace std::chrono;
    // 1970-01-01 is 719162 days after 0001-01-01: 621355968000000000 ticks of 100 ns; with
    // bit 63 set the number reads as 621355968000000000 - 2^63.
    EXPECT_EQ(PlayerData::SerializeDateTime(system_clock::time_point{}), "-8602016068854775808");
    // One second is 10,000,000 ticks of 100 ns, which raises the number by exactly that much.
    EXPECT_EQ(PlayerData::SerializeDateTime(system_clock::time_point{seconds(1)}), "-8602016068844775808");

    // 123456 microseconds are 1,234,560 whole ticks, so the round trip loses nothing.
    const auto moment = system_clock::time_point{seconds(1798559160) + microseconds(123456)};
    EXPECT_EQ(PlayerData::ConvertSerializedDateTime(PlayerData::SerializeDateTime(moment)), moment);
    // The tick count without bit 63 is accepted too and gives the same moment.
    EXPECT_EQ(PlayerData::ConvertSerializedDateTime("621355968000000000"), system_clock::time_point{});
    // The whole text must be one number: empty text, trailing letters, a leading blank and a
    // fraction are refused, and the last value does not fit into 64 bits.
    for (const char* bad : {"", "12a", " 1", "1.5", "99999999999999999999"})
        EXPECT_THROW(PlayerData::ConvertSerializedDateTime(bad), engine::FormatError) << bad;
}
