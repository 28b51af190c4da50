/*
 * Checks how attached upgrades change a gun's magazine, fire delay, spread, flash, aiming line,
 * damage and reload speed. Each test marks upgrades as attached in the profile and builds the
 * arena, and the weapon manager's Init then brings them into effect. Components added by hand go
 * on between Build and Init; the revolver's stock comes later and needs LoadUpgrades. Where two
 * upgrades compete for one value, the test gives them different numbers, so the result shows which
 * one won.
 */
#include "WeaponArena.h"

#include "platform/render/ParticleSystem.h"

using namespace engine;

class UpgradeTest : public WeaponArena
{
};

TEST_F(UpgradeTest, AnExtendedMagazineAddsItsRoundsOnceAndKeepsThemWhenTakenOff)
{
    Attach("Colt9mmSMG", "ExMag");
    Build();
    m_Colt->Owner().AddComponent<ExMagUpgrade>();
    // Fixes the base at 30, so the expected 35 is 30 + 5 whatever the content says; adding the
    // rounds twice would give 40.
    m_Colt->ammoPerClip = 30;
    m_Manager->Init();
    Run(1);
    EXPECT_EQ(m_Colt->ammoPerClip, 35);
    EXPECT_EQ(m_Colt->bulletsInClip, 35);
    m_Colt->bulletsInClip = 10;
    m_Colt->RefillAmmo();
    EXPECT_EQ(m_Colt->bulletsInClip, 35);

    m_Colt->GetExMagUpgrade()->Disable(); // as the tutorial does
    EXPECT_EQ(m_Colt->ammoPerClip, 35);
}

TEST_F(UpgradeTest, TheFullAutoCompensatorsDelayWinsOverFastFireAndBothCountAsCompensators)
{
    Attach("Colt9mmSMG", "FastFire");
    Attach("Colt9mmSMG", "Compensator");
    Build();
    auto& fast = m_Colt->Owner().AddComponent<FastFireUpgrade>();
    auto& full = m_Colt->Owner().AddComponent<FullAutoCompensatorUpgrade>();
    fast.fireRate = 0.5f;
    full.fireRate = 0.4f;
    m_Manager->Init();
    // The value is a delay, so 0.4 fires faster than 0.5.
    EXPECT_FLOAT_EQ(m_Colt->GetFireRate(), 0.4f);
    EXPECT_EQ(m_Colt->GetCompensatorUpgrade(), &full);
    full.Disable();
    EXPECT_FLOAT_EQ(m_Colt->GetFireRate(), 0.5f);
}

TEST_F(UpgradeTest, TheSuppressorWinsTheFlashAndEverySightSteadiesTheAim)
{
    Attach("Colt9mmSMG", "Suppressor");
    Attach("Colt9mmSMG", "Compensator");
    Attach("Colt9mmSMG", "HologramSight");
    Build();
    GameObject& gun = m_Colt->Owner();
    gun.AddComponent<SuppressorUpgrade>();
    auto& compensator = gun.AddComponent<CompensatorUpgrade>();
    Eng().BeginBuild();
    auto& own = Active().CreateObject("Flash", &gun.GetTransform()).AddComponent<ParticleSystem>();
    auto& other =
        Active().CreateObject("CompensatorFlash", &gun.GetTransform()).AddComponent<ParticleSystem>();
    Eng().EndBuild();
    // A flash that started by itself would make the IsPlaying checks below meaningless.
    own.playOnEnable = other.playOnEnable = false;
    m_Colt->muzzleFlash = &own;
    compensator.muzzleFlash = &other;
    m_Colt->spread = 0.6f;
    m_Manager->Init();
    // Suppressor, compensator and sight take 0.1 each, leaving 0.3. The sight's component comes
    // from the weapon's assembly, not from this test.
    EXPECT_FLOAT_EQ(m_Colt->GetSpread(), 0.6f - 0.1f - 0.1f - 0.1f);
    m_Colt->ShowMuzzleFlash();
    EXPECT_FALSE(own.IsPlaying());
    EXPECT_FALSE(other.IsPlaying());
    gun.GetComponent<SuppressorUpgrade>()->Disable();
    m_Colt->ShowMuzzleFlash();
    EXPECT_TRUE(other.IsPlaying()) << "the compensator's flash in place of the gun's";
    EXPECT_FALSE(own.IsPlaying());
}

TEST_F(UpgradeTest, TheHologramSightsLineWinsOverAnOverridingIronSight)
{
    Attach("Colt9mmSMG", "HologramSight");
    Attach("Colt9mmSMG", "IronSight");
    Build();
    auto& iron = m_Colt->Owner().AddComponent<IronSightUpgrade>();
    iron.overrideIronSightOffset = true;
    iron.newIronSightOffset = {0, 0.5f, 0};
    m_Manager->Init();
    auto* holo = m_Colt->Owner().GetComponent<HologramSightUpgrade>();
    // Taken before any aiming, because both sight offsets are measured from the resting position.
    const glm::vec3 rest = m_Colt->InitPos();
    for (int i = 0; i < 200; ++i)
        m_Colt->Aim();
    // The aim moves a share of the way each step; the content's hologram line is where it ends.
    Run(1);
    for (int i = 0; i < 400; ++i)
        m_Colt->Aim();
    const glm::vec3 at = m_Colt->GetTransform().LocalPosition();
    EXPECT_NEAR(glm::distance(at, rest + holo->newIronSightOffset), 0, 0.03f);
    // Rules out the iron sight's line, which lies half a unit above rest.
    EXPECT_GT(glm::distance(at, rest + iron.newIronSightOffset), 0.3f);
}

TEST_F(UpgradeTest, TheRevolversUpgradesChangeItsNumbersAsTheContentSays)
{
    Attach("M36", "LongBarrel");
    BuildAndInit();
    const WeaponDefinition d = Definition("M36");
    EXPECT_FLOAT_EQ(m_M36->GetDamage(), d.damage + 8);
    // Not attached in the profile here, so it is switched on by hand; its -5 joins the barrel's +8
    // for a net +3.
    m_M36->GetFastFireUpgrade()->Enable();
    EXPECT_FLOAT_EQ(m_M36->GetDamage(), d.damage + 8 - 5);
    EXPECT_FLOAT_EQ(m_M36->GetFireRate(), 0.28f);
    EXPECT_EQ(m_M36->GetFireAnimationName(), "FireFast");

    // Reload speed: a short stock and the reload boost, 1.3 + 1.3 x 0.1.
    auto& stock = m_M36->Owner().AddComponent<ShortStockUpgrade>();
    // The stock was added after Init, so the weapon has to gather its upgrades again.
    m_M36->LoadUpgrades();
    stock.m_Enabled = true;
    m_Boosts->GiveReloadBoost(0.1f, 100);
    // The boost is a share of the stock's speed; a flat 0.1 would give 1.4.
    EXPECT_NEAR(m_M36->GetReloadSpeed(), 1.43f, 1e-5f);
}
