/*
 * Drives the arena's weapon with mouse, key and touch-mode settings and checks what aiming,
 * sprinting and automatic fire do to it. Input is pushed as events and takes effect over the
 * frames run afterwards, so every check follows a run of frames. Held input stays down until its
 * release is pushed, which is why the tests let go before they end.
 */
#include "WeaponArena.h"

using namespace engine;

class AimAndRunTest : public WeaponArena
{
protected:
    void HoldAim(bool down)
    {
        Push(down ? InputEvent::MouseDown({640, 360}, MouseButton::Right)
                  : InputEvent::MouseUp({640, 360}, MouseButton::Right));
    }
    float Fov() const { return m_Player.player->MainCamera()->fieldOfView; }
};

TEST_F(AimAndRunTest, TheScopeComesUpOnceTheAimHasBeenHeldForTheScopedTime)
{
    BuildAndInit();
    DesktopInput();
    m_Colt->useScopeTexture = true;
    m_Colt->zoomAmount = 2;
    HoldAim(true);
    RunSeconds(0.1);
    EXPECT_GT(m_Colt->m_AimedTime, 0);
    EXPECT_FALSE(m_Colt->m_Scoped) << "0.1 s of 0.2";
    EXPECT_FLOAT_EQ(Fov(), 60);
    // Brings the hold to 0.21 s in all, just past the 0.2 s needed.
    RunSeconds(0.11);
    EXPECT_TRUE(m_Colt->m_Scoped);
    EXPECT_TRUE(m_Colt->IsAimed());
    // The view of 60 degrees divided by the zoom of 2.
    EXPECT_FLOAT_EQ(Fov(), 30);
    HoldAim(false);
    Run(2);
    EXPECT_FALSE(m_Colt->m_Scoped) << "down as soon as the timer falls below the top";
    EXPECT_FLOAT_EQ(Fov(), 60);

    // Reloading takes the aim down even with the input held.
    HoldAim(true);
    RunSeconds(0.3);
    EXPECT_TRUE(m_Colt->m_Scoped);
    m_Colt->bulletsInClip = 10;
    m_Colt->Reload();
    Run(2);
    EXPECT_FALSE(m_Colt->m_Scoped);
    HoldAim(false);
    Run(1);
}

TEST_F(AimAndRunTest, ATelescopicScopeZoomsByItsOwnAmount)
{
    Attach("Colt9mmSMG", "TelescopicScope");
    Build();
    // Added between Build and Init, so that the upgrade is already on the gun when the manager
    // sets its weapons up.
    m_Colt->Owner().AddComponent<TelescopicScopeUpgrade>().zoomAmount = 4;
    m_Manager->Init();
    DesktopInput();
    HoldAim(true);
    RunSeconds(0.3);
    EXPECT_TRUE(m_Colt->m_Scoped);
    // 60 / 4: the zoom comes from the upgrade, as the gun's own amount is not set here.
    EXPECT_FLOAT_EQ(Fov(), 15);
    HoldAim(false);
    Run(1);
}

TEST_F(AimAndRunTest, AimingMovesTheGunToItsSightLineAndStillsTheBob)
{
    BuildAndInit();
    DesktopInput();
    // Read before the aim starts, as both position checks below measure from it.
    const glm::vec3 rest = m_Colt->InitPos();
    HoldAim(true);
    RunSeconds(1);
    // The gun's position is compared by distance with a tolerance, after a full second for the
    // move to finish.
    EXPECT_NEAR(glm::distance(m_Colt->GetTransform().LocalPosition(), rest + m_Colt->ironSightOffset), 0,
                0.01f);
    EXPECT_FLOAT_EQ(m_Colt->WeaponBob()->BobbingAmount(), m_Colt->originalBobAmount / 10);
    EXPECT_FALSE(m_Colt->Owner().GetComponent<LookFollowRotator>()->Enabled());
    HoldAim(false);
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(m_Colt->GetTransform().LocalPosition(), rest), 0, 0.01f);
    EXPECT_FLOAT_EQ(m_Colt->WeaponBob()->BobbingAmount(), m_Colt->originalBobAmount);
    EXPECT_TRUE(m_Colt->Owner().GetComponent<LookFollowRotator>()->Enabled());
}

TEST_F(AimAndRunTest, RunningHoldsTheSprintPoseAndNoShotGoesOff)
{
    BuildAndInit();
    DesktopInput();
    RunSeconds(0.6);
    Push(InputEvent::KeyDown(Key::LeftShift));
    Run(2);
    EXPECT_TRUE(m_Colt->isRunning);
    EXPECT_EQ(m_Colt->GetAnimator()->GetCurrentStateName(), "RunIdle");
    EXPECT_FLOAT_EQ(m_Colt->WeaponBob()->BobMultiplier(), 2);
    const int clip = m_Colt->bulletsInClip;
    // Fire stays held from here past the end of the sprint, so the shots counted later need no new
    // press.
    HoldFire(true);
    RunSeconds(0.3);
    EXPECT_EQ(m_Colt->bulletsInClip, clip);
    Push(InputEvent::KeyUp(Key::LeftShift));
    RunSeconds(0.3);
    EXPECT_FALSE(m_Colt->isRunning);
    EXPECT_LT(m_Colt->bulletsInClip, clip) << "fires again once the sprint ends";
    HoldFire(false);
    Run(1);
}

TEST_F(AimAndRunTest, TouchAutomaticFireShootsOnlyAtALivingZombieWithinItsReach)
{
    BuildAndInit();
    GameSettingManager::Instance()->SetAutoFire(true);
    RunSeconds(0.6);
    const int clip = m_Colt->bulletsInClip;
    // Two units past the reach, measured along x from the muzzle.
    Enemy& far = ZombieAt({m_Colt->shootPoint->Position().x + m_Colt->autoFireRange + 2, 0, -12.15f});
    RunSeconds(0.3);
    EXPECT_EQ(m_Colt->bulletsInClip, clip) << "beyond the probe";
    // The same zombie is brought near on the same z, so distance is what changes between the two
    // checks. No fire button is pressed in this test.
    AgentOf(far).Warp({-8, 0, -12.15f});
    Steps(2);
    RunSeconds(0.3);
    EXPECT_LT(m_Colt->bulletsInClip, clip);
    RunSeconds(2);
    EXPECT_TRUE(far.MainHealth()->isDead);
    // Taken after the death, so that the rounds spent on the kill do not count.
    const int after = m_Colt->bulletsInClip;
    RunSeconds(0.5);
    EXPECT_EQ(m_Colt->bulletsInClip, after) << "not at the dead";
}
