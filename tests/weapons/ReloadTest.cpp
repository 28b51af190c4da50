/*
 * Runs guns of the arena through reloads and checks the rounds in clip and reserve, the
 * isReloading flag and the animator's state names. Reload() starts a clip, and the clip's events
 * then move the rounds and end the reload while the test runs frames, so each check depends on the
 * time that has passed. The tests build the arena with BuildAndInit(), directly or through
 * Shotgun(), and attach upgrades before that call.
 */
#include "WeaponArena.h"

using namespace engine;

class ReloadTest : public WeaponArena
{
protected:
    std::string State(WeaponBase& w) { return w.GetAnimator()->GetCurrentStateName(); }
    /// The shotgun in hand, past its draw.
    M3& Shotgun(int clip, int reserve)
    {
        BuildAndInit();
        m_Manager->primaryWeapon = m_Manager->weapons.at("M3");
        // The Colt is switched off by hand because currentWeapon is assigned directly here, past
        // the manager's own switching.
        m_Colt->Owner().SetActive(false);
        m_Manager->currentWeapon = m_Manager->primaryWeapon;
        m_Manager->ReselectWeapon();
        RunSeconds(0.6);
        m_Shotgun->bulletsInClip = clip;
        m_Shotgun->bulletsLeft = reserve;
        return *m_Shotgun;
    }
};

TEST_F(ReloadTest, RoundsMoveAtTheMagazineEventAndTheReloadEndsAtTheFinishEvent)
{
    BuildAndInit();
    RunSeconds(0.6);
    WeaponBase& gun = *m_Colt;
    gun.bulletsInClip = 20;
    m_Boosts->GiveReloadBoost(0.25f, 100); // the clip plays at 1.25 times its speed
    gun.Reload();
    EXPECT_EQ(State(gun), "Reload");
    EXPECT_TRUE(gun.isReloading);
    EXPECT_FLOAT_EQ(gun.GetAnimator()->GetFloat("ReloadSpeed"), 1.25f);
    gun.Fire();
    EXPECT_EQ(gun.bulletsInClip, 20) << "no shot while reloading";

    // The stand-in clip: rounds in at 1.0 s, done at 1.4 s of clip time.
    RunSeconds(1.0 / 1.25 - 0.05);
    // At 1.25 times the speed the 1.0 s event comes after 0.8 s and the 1.4 s event after 1.12 s.
    // The checks fall at 0.75, 0.85 and 1.17 s: on either side of the first event and just past
    // the second.
    EXPECT_EQ(gun.bulletsInClip, 20);
    RunSeconds(0.1);
    EXPECT_EQ(gun.bulletsInClip, 32);
    // Only the missing rounds leave the reserve: 32 - 20 = 12.
    EXPECT_EQ(gun.bulletsLeft, 192 - 12);
    EXPECT_TRUE(gun.isReloading);
    RunSeconds(0.4 / 1.25);
    EXPECT_FALSE(gun.isReloading);

    // Full: nothing; empty clip: the empty reload; empty reserve: nothing.
    gun.Reload();
    EXPECT_FALSE(gun.isReloading);
    gun.bulletsInClip = 0;
    gun.Reload();
    EXPECT_EQ(State(gun), "ReloadEmpty");
    // Ends the reload by hand. The clip then has room again, so only the empty reserve can refuse
    // the next one.
    gun.isReloading = false;
    gun.bulletsLeft = 0;
    gun.bulletsInClip = 3;
    gun.Reload();
    EXPECT_FALSE(gun.isReloading);
}

TEST_F(ReloadTest, StateNamesFollowTheUpgradesThatOverrideThem)
{
    Attach("Colt9mmSMG", "Grip");
    BuildAndInit();
    RunSeconds(0.6);
    WeaponBase& gun = *m_Colt;
    EXPECT_EQ(gun.GetDrawAnimationName(), "DrawGrip");
    EXPECT_EQ(gun.GetFireAnimationName(), "FireGrip");
    EXPECT_EQ(gun.GetReloadAnimationName(), "ReloadGrip");
    gun.bulletsInClip = 0;
    EXPECT_EQ(gun.GetReloadAnimationName(), "ReloadEmptyGrip");
    EXPECT_EQ(gun.GetSprintAnimationName(), "RunIdleGrip");
    // An extended magazine that overrides the reload puts its literal before "Empty".
    auto& exMag = gun.Owner().AddComponent<ExMagUpgrade>();
    exMag.overrideReloadAnimation = true;
    exMag.overrideFireAnimation = true;
    gun.LoadUpgrades();
    exMag.m_Enabled = true;
    // The clip is still at 0, hence "Empty". The grip keeps its place at the end of the reload
    // name, but the fire name takes the magazine's literal instead of the grip's.
    EXPECT_EQ(gun.GetReloadAnimationName(), "ReloadExMagEmptyGrip");
    EXPECT_EQ(gun.GetFireAnimationName(), "FireExMag");
}

TEST_F(ReloadTest, ShellByShellFromTwoOfSevenInsertsFiveAndMayFireBetweenShells)
{
    M3& gun = Shotgun(2, 10);
    gun.Reload();
    EXPECT_EQ(State(gun), "ReloadInsertStart");
    EXPECT_TRUE(gun.m_ShellObject->ActiveSelf());
    std::vector<std::string> states;
    int fired = 0;
    // The 0.7 s run after the shot is not counted by this loop, and the states it passes through
    // are not recorded.
    for (int i = 0; i < static_cast<int>(4.0 / kDt); ++i)
    {
        const std::string s = State(gun);
        if (states.empty() || states.back() != s)
            states.push_back(s);
        Run(1);
        // After the second shell the player fires; the reload input starts it again.
        if (fired == 0 && gun.bulletsInClip == 4)
        {
            EXPECT_FALSE(gun.isReloading);
            gun.isFireLocked = false;
            gun.Fire();
            EXPECT_EQ(gun.bulletsInClip, 3);
            fired = 1;
            RunSeconds(0.7);
            gun.isFireLocked = false;
            gun.Reload();
        }
    }
    EXPECT_EQ(gun.bulletsInClip, 7);
    // The clip goes 2, 3, 4, then 3 after the shot, then 4 to 7. That is 2 + 4 = 6 shells out of
    // 10: five for the room at the start and one for the shell fired.
    EXPECT_EQ(gun.bulletsLeft, 10 - 5 - 1);
    EXPECT_FALSE(gun.isReloading);
    EXPECT_EQ(states.front(), "ReloadInsertStart");
    EXPECT_NE(std::find(states.begin(), states.end(), "ReloadInsertEnd"), states.end());
}

TEST_F(ReloadTest, FromEmptyWithOneShellTheFirstInsertionEndsTheReload)
{
    M3& gun = Shotgun(0, 1);
    gun.Reload();
    EXPECT_EQ(State(gun), "ReloadEmptyStart");
    RunSeconds(1.0);
    EXPECT_EQ(gun.bulletsInClip, 1);
    EXPECT_EQ(gun.bulletsLeft, 0);
    EXPECT_FALSE(gun.isReloading);
    EXPECT_NE(State(gun), "ReloadInsertStart");
}

TEST_F(ReloadTest, AShellIsNeverInsertedFromAnEmptyReserveOrIntoAFullClip)
{
    M3& gun = Shotgun(7, 0);
    // The event is called directly, without a Reload() before it, so the insertion itself has to
    // check both reserve and room.
    gun.OnMagIn();
    EXPECT_EQ(gun.bulletsInClip, 7);
    EXPECT_EQ(gun.bulletsLeft, 0);
    gun.bulletsInClip = 3;
    gun.OnMagIn();
    EXPECT_EQ(gun.bulletsInClip, 3) << "nothing left to insert";
    EXPECT_EQ(gun.bulletsLeft, 0);
    gun.bulletsLeft = 5;
    gun.bulletsInClip = 7;
    gun.OnMagIn();
    EXPECT_EQ(gun.bulletsInClip, 7) << "no room";
    EXPECT_EQ(gun.bulletsLeft, 5);
}

TEST_F(ReloadTest, WithASpeedloaderTheWholeClipGoesInWithOneReload)
{
    Attach("M3", "Speedloader");
    M3& gun = Shotgun(2, 10);
    gun.Reload();
    EXPECT_EQ(State(gun), "Reload");
    RunSeconds(1.2);
    EXPECT_EQ(gun.bulletsInClip, 7);
    EXPECT_EQ(gun.bulletsLeft, 5);
    EXPECT_FALSE(gun.isReloading);
}

TEST_F(ReloadTest, TheRevolverAlwaysReloadsWithItsOneClip)
{
    BuildAndInit();
    EXPECT_EQ(m_M36->GetReloadAnimationName(), "Reload");
    m_M36->bulletsInClip = 0;
    EXPECT_EQ(m_M36->GetReloadAnimationName(), "Reload");
}

TEST_F(ReloadTest, ASwitchCancelsTheAutomaticReloadOfAOneRoundWeapon)
{
    BuildAndInit();
    RunSeconds(0.6);
    m_Colt->ammoPerClip = 1;
    m_Colt->bulletsInClip = 1;
    m_Colt->Fire();
    RunSeconds(0.35);
    EXPECT_TRUE(m_Colt->isReloading) << "a one-round gun reloads itself 0.3 s after the shot";

    // Puts the gun back as it was before the first shot, so that only the switch differs.
    m_Colt->isReloading = false;
    m_Colt->bulletsInClip = 1;
    m_Colt->isFireLocked = false;
    m_Colt->Fire();
    RunSeconds(0.1);
    // The switches come 0.1 s after the shot, before the automatic reload is due. The check at 0.5
    // s is well past the 0.3 s at which it would have begun.
    m_Manager->SwitchWeapon();
    m_Manager->SwitchWeapon();
    RunSeconds(0.4);
    EXPECT_FALSE(m_Colt->isReloading);
}
