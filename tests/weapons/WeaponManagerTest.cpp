/*
 * Drives a WeaponManager through a player's loadout: set-up from the profile, switching by key,
 * melee boosts, death, name lookups and the hooks the player body calls. Each test builds the
 * arena with BuildAndInit, in two cases after writing a skill level into the saved profile, so the
 * level is in place before set-up. It then acts through keys, manager calls or hooks and checks
 * the weapon in hand, the active objects or the boosts.
 */
#include "WeaponArena.h"

#include "foundation/LanguageManager.h"
#include "match/MatchHooks.h"
#include "platform/core/Application.h"

using namespace engine;

class WeaponManagerTest : public WeaponArena
{
protected:
    // A null weapon counts as not shown, so a false result alone does not prove that the weapon
    // exists.
    bool Shown(WeaponBase* w) const { return w && w->Owner().ActiveSelf(); }
};

TEST_F(WeaponManagerTest, InitBuildsTheLoadoutFromTheProfileAndHoldsThePrimary)
{
    BuildAndInit();
    EXPECT_EQ(m_Manager->PrimaryWeaponBase(), m_Colt);
    EXPECT_EQ(m_Manager->SecondaryWeaponBase(), m_M36);
    EXPECT_EQ(m_Manager->meleeWeapon.Get(), &m_Knife->Owner());
    EXPECT_EQ(m_Manager->CurrentWeaponBase(), m_Colt);
    EXPECT_TRUE(Shown(m_Colt));
    EXPECT_FALSE(Shown(m_M36));
    EXPECT_FALSE(Shown(m_Knife));
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (WeaponBase* w : {static_cast<WeaponBase*>(m_Colt), static_cast<WeaponBase*>(m_M36),
                          static_cast<WeaponBase*>(m_Knife)})
    {
        EXPECT_TRUE(w->isInitialized);
        EXPECT_EQ(w->bulletsInClip, w->ammoPerClip);
        EXPECT_EQ(w->bulletsLeft, w->maxAmmo);
    }
    EXPECT_EQ(m_Colt->GetAnimator()->GetCurrentStateName(), "Draw");
}

TEST_F(WeaponManagerTest, KeysSwitchBetweenTheSlotsAndTheKnifeGoesBackToThePrimary)
{
    PlayerDataManager::SavedData().skills[0].KillingBlow = 2;
    BuildAndInit();
    DesktopInput();
    Tap(Key::Alpha1);
    EXPECT_EQ(m_Manager->CurrentWeaponBase(), m_Colt) << "key 1 with the primary in hand does nothing";
    Tap(Key::Alpha2);
    EXPECT_EQ(m_Manager->CurrentWeaponBase(), m_M36);
    EXPECT_TRUE(Shown(m_M36));
    EXPECT_FALSE(Shown(m_Colt));
    Tap(Key::Alpha1);
    EXPECT_EQ(m_Manager->CurrentWeaponBase(), m_Colt);

    Tap(Key::Alpha3);
    EXPECT_EQ(m_Manager->CurrentWeaponBase(), m_Knife);
    EXPECT_TRUE(Shown(m_Knife));
    EXPECT_FALSE(Shown(m_Colt));
    // Skill level 2 gives 2 * 5 * 0.01 = 0.1. If the second tap on key 3 stacked the boost, the
    // next check would read 0.2.
    EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 2 * 5 * 0.01f);
    Tap(Key::Alpha3);
    EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 2 * 5 * 0.01f) << "no second set of melee boosts";

    Tap(Key::Alpha2); // from the knife the switch goes to the primary, even on key 2
    EXPECT_EQ(m_Manager->CurrentWeaponBase(), m_Colt);
    EXPECT_FALSE(Shown(m_Knife));
    EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 0) << "the melee boosts are taken back";
}

TEST_F(WeaponManagerTest, BerserkerCountsTheWholeTenthsOfHealthMissing)
{
    PlayerDataManager::SavedData().skills[0].Berserker = 2;
    BuildAndInit();
    // The damage comes before the knife, so the health is already missing when the boost is worked
    // out. The missing 37 holds 3 whole tenths, giving 2 * 3 * 2 * 0.01 = 0.12; rounding up to 4
    // would give 0.16.
    m_Player.health->TakeDamage(37, DamageType::Slashing); // 63 of 100 left
    m_Manager->UseMelee();
    EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 2 * 3 * 2 * 0.01f);
}

TEST_F(WeaponManagerTest, ADeadPlayerSwitchesAndFiresNoMore)
{
    BuildAndInit();
    DesktopInput();
    RunSeconds(0.6);
    m_Player.health->Kill();
    Run(1);
    EXPECT_FALSE(Shown(m_Colt)) << "death hides the weapon in hand";
    Tap(Key::Alpha2);
    Tap(Key::Alpha3);
    EXPECT_FALSE(Shown(m_M36));
    EXPECT_FALSE(Shown(m_Knife));
    EXPECT_FALSE(Shown(m_Colt));
    // Read after the death, so the comparison covers only the trigger pull that follows.
    const int clip = m_Colt->bulletsInClip;
    HoldFire(true);
    RunSeconds(0.5);
    HoldFire(false);
    Run(1);
    EXPECT_EQ(m_Colt->bulletsInClip, clip);
    EXPECT_FALSE(PlayerHooks::holdingMeleeWeapon());
}

TEST_F(WeaponManagerTest, NamesMapToObjectsAndDisplayNames)
{
    BuildAndInit();
    EXPECT_EQ(m_Manager->GetWeaponNameToRef("M36").Get(), &m_M36->Owner());
    EXPECT_THROW(m_Manager->GetWeaponNameToRef("M16A4"), engine::Exception) << "not a loadout weapon";
    EXPECT_EQ(m_Manager->GetWeaponRefByType("M3").Get(), &m_Shotgun->Owner());
    EXPECT_THROW(m_Manager->GetWeaponRefByType("M9Knife"), engine::Exception) << "not a gun";

    engine::SettingsStore::Instance().SetInt("LanguageSet", 1);
    // The content path outlives this test, so it is kept here and put back at the end. A failed
    // EXPECT does not leave the test, so the last line is still reached.
    const std::string content = Application::ContentPath();
    Application::SetContentPath(TESSAROK_CONTENT_DIR);
    Eng().BeginBuild();
    auto& language = Active().CreateObject("LanguageManager").AddComponent<LanguageManager>();
    Eng().EndBuild();
    (void)language;
    Run(1);
    EXPECT_EQ(WeaponManager::GetWeaponNameWithType(*m_Colt),
              LanguageManager::Data().EquipmentNames.Colt9mmSMG);
    EXPECT_EQ(WeaponManager::GetWeaponNameWithType(*m_Knife), LanguageManager::Data().EquipmentNames.M9Knife);
    // Without this check, two empty names would satisfy the comparisons above.
    EXPECT_FALSE(WeaponManager::GetWeaponNameWithType(*m_Colt).empty());
    EXPECT_TRUE(m_Colt->ShouldDisplayAmmoText());
    EXPECT_FALSE(m_Knife->ShouldDisplayAmmoText());
    EXPECT_EQ(m_Colt->AmmoText(), "32 / 192");
    Application::SetContentPath(content);
}

TEST_F(WeaponManagerTest, TheHooksOfThePlayerBodyReachTheWeaponInHand)
{
    BuildAndInit();
    EXPECT_FALSE(PlayerHooks::holdingMeleeWeapon());
    // The animator is expected to show 1 + 0.5 = 1.5 once the hook has run.
    m_Boosts->GiveReloadBoost(0.5f, 100);
    PlayerHooks::updateReloadSpeed();
    EXPECT_FLOAT_EQ(m_Colt->GetAnimator()->GetFloat("ReloadSpeed"), 1.5f);
    m_Manager->UseMelee();
    EXPECT_TRUE(PlayerHooks::holdingMeleeWeapon());
    // Nothing is compared here; the step passes as long as the call does not throw.
    PlayerHooks::updateReloadSpeed(); // the knife's animator has the parameter too
}
