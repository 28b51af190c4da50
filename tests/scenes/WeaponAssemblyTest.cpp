/*
 * Checks how WeaponAssembly::Assemble turns a bare object with named children into a weapon,
 * reading back its upgrade components, part references and sounds. Most models here are put
 * together by hand between BeginBuild and EndBuild, so a test decides exactly which parts exist
 * and can leave one out. Faults arrive as engine::Exception, and one test compares their text
 * whole. The last test also edits the saved player data, because the set of upgrades follows the
 * profile as well as the model.
 */
#include "../weapons/WeaponArena.h"

#include "platform/render/ParticleSystem.h"

using namespace engine;

class WeaponAssemblyTest : public WeaponArena
{
protected:
    /// A bare model of `parts`, assembled; the fault's text, or "".
    std::string Fault(const std::string& name, std::initializer_list<const char*> parts)
    {
        Eng().BeginBuild();
        auto& o = Active().CreateObject(name);
        for (const char* part : parts)
            Active().CreateObject(part, &o.GetTransform());
        std::string fault;
        try
        {
            // Caught here so that EndBuild still closes the build after a fault; an exception of
            // another type would skip it and end the test.
            WeaponAssembly::Assemble(o, name, std::string(TESSAROK_CONTENT_DIR) + "/weapons");
        }
        catch (const engine::Exception& e)
        {
            fault = e.what();
        }
        Eng().EndBuild();
        return fault;
    }
};

TEST_F(WeaponAssemblyTest, AWeaponCarriesExactlyTheUpgradesOfItsProfileSlotsAndItsNamedParts)
{
    Build();
    // The count closes the set: with two components and both types found below, there is no room
    // for an unexpected third.
    EXPECT_EQ(m_Colt->Owner().GetComponents<UpgradeBase>().size(), 2u);
    EXPECT_NE(m_Colt->Owner().GetComponent<GripUpgrade>(), nullptr);
    EXPECT_NE(m_Colt->Owner().GetComponent<HologramSightUpgrade>(), nullptr);
    EXPECT_EQ(m_Colt->shootPoint->Owner().Name(), "ShootPoint");
    EXPECT_EQ(m_Colt->caseSpawnPoint->Owner().Name(), "CaseSpawnPoint");
    ASSERT_TRUE(m_Colt->muzzleFlash);
    EXPECT_FALSE(m_Colt->muzzleFlash->playOnEnable) << "a flash plays on a shot, not on the draw";
    EXPECT_EQ(m_M36->Owner().GetComponents<UpgradeBase>().size(), 2u);
    EXPECT_TRUE(m_M36->Owner().GetComponent<LongBarrelUpgrade>()->muzzleFlash);
    EXPECT_EQ(m_M36->caseSpawnPoint, nullptr) << "a revolver throws no case as it fires";
    EXPECT_TRUE(m_Knife->Owner().GetComponents<UpgradeBase>().empty());
    EXPECT_EQ(m_Knife->fireAnimations, (std::vector<std::string>{"Fire", "Fire2"}));
    EXPECT_FALSE(m_Colt->Owner().ActiveSelf());
}

TEST_F(WeaponAssemblyTest, AMissingPartNamesTheModelAndThePart)
{
    // Each list stops the assembly at one chosen part. M36 with ShootPoint and LongBarrel fails on
    // OriginalBarrel; adding that part gives "", which shows nothing else was lacking.
    EXPECT_EQ(Fault("M9Knife", {}), "weapon model M9Knife: no part 'ShootPoint'");
    EXPECT_EQ(Fault("Colt9mmSMG", {"ShootPoint", "HologramSight"}),
              "weapon model Colt9mmSMG: no part 'Grip'");
    EXPECT_EQ(Fault("M36", {"ShootPoint", "LongBarrel"}), "weapon model M36: no part 'OriginalBarrel'");
    EXPECT_EQ(Fault("M36", {"ShootPoint", "OriginalBarrel", "LongBarrel"}), "");
}

// A gun with a suppressor slot takes the suppressor's own shot among its sounds; a gun without
// one refuses it by name.
TEST_F(WeaponAssemblyTest, TheSuppressorsShotIsOneOfTheSoundsOfAGunThatCarriesOne)
{
    // Unlike Fault, this lets an exception through and leaves BeginBuild and EndBuild to the
    // caller, so both guns share one build.
    auto assemble = [&](const std::string& name, std::initializer_list<const char*> parts) -> WeaponBase&
    {
        auto& o = Active().CreateObject(name);
        for (const char* part : parts)
            Active().CreateObject(part, &o.GetTransform());
        return WeaponAssembly::Assemble(o, name, std::string(TESSAROK_CONTENT_DIR) + "/weapons");
    };
    Eng().BeginBuild();
    WeaponBase& ppk = assemble("PPK", {"ShootPoint", "Silencer", "ExMag"});
    WeaponBase& glock = assemble("Glock17", {"ShootPoint", "MagEx"});
    Eng().EndBuild();
    auto shot = Silence("Suppressed");
    const WeaponAssembly::SoundNames sounds = {{"Suppressor.fireSound", {"suppressed"}}};
    // The lookup ignores the name it is given and returns the same clip, so the key
    // "Suppressor.fireSound" alone decides where the sound lands.
    WeaponAssembly::AssignSounds(ppk, "PPK", sounds, [&](const std::string&) { return shot; });
    auto* suppressor = ppk.Owner().GetComponent<SuppressorUpgrade>();
    ASSERT_NE(suppressor, nullptr);
    EXPECT_EQ(suppressor->fireSound, shot);
    EXPECT_EQ(suppressor->suppressor->Name(), "Silencer") << "the armory's name for the part";
    // Same sounds and lookup as for the PPK, so the refusal can only come from the gun itself.
    EXPECT_THROW(
        WeaponAssembly::AssignSounds(glock, "Glock17", sounds, [&](const std::string&) { return shot; }),
        engine::Exception);
}

// A profile whose record had a withdrawn slot replaced (the M3's speedloader became the shell
// carrier) gets no component for the withdrawn one, which the weapon would ask the profile about
// in vain; a profile that still lists it gets all of them.
TEST_F(WeaponAssemblyTest, AWithdrawnSlotThatTheProfileReplacedCarriesNoComponent)
{
    auto upgrades = [&]
    {
        Eng().BeginBuild();
        auto& o = Active().CreateObject("M3");
        // No part is called Speedloader, yet the first call expects that upgrade: it needs none
        // from the model.
        for (const char* part : {"ShootPoint", "ShellCarrier", "ExMag"})
            Active().CreateObject(part, &o.GetTransform());
        WeaponAssembly::Assemble(o, "M3", std::string(TESSAROK_CONTENT_DIR) + "/weapons");
        Eng().EndBuild();
        // A set, so the order of the components does not matter.
        std::set<std::string> names;
        for (auto* upgrade : o.GetComponents<UpgradeBase>())
            names.insert(std::string(upgrade->UpgradeName()));
        return names;
    };
    PlayerData& profile = PlayerDataManager::SavedData();
    ASSERT_TRUE(profile.IsUpgradeExists("M3", "Speedloader"));
    EXPECT_EQ(upgrades(), (std::set<std::string>{"Speedloader", "ShellCarrier", "ExMag"}));
    // Must come between the two calls: each assembles a new M3 against the profile as it then
    // stands, giving three names before and two after.
    profile.ReplaceUpgrade("M3", "Speedloader", "ShellCarrier");
    EXPECT_EQ(upgrades(), (std::set<std::string>{"ShellCarrier", "ExMag"}));
}
