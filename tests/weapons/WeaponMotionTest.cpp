#include "WeaponArena.h"

#include "weapons/BobStyle4.h"
#include "weapons/LocalRotator.h"

#include <numbers>

using namespace engine;

class WeaponMotionTest : public WeaponArena
{
};

TEST_F(WeaponMotionTest, TheSwayLeansAgainstTheLookAndHoldsAtItsLimit)
{
    BuildAndInit();
    WeaponSway& sway = *m_Colt->Sway();
    const glm::vec3 rest = sway.InitPos();
    EXPECT_NEAR(sway.Target({10, 0}).x - rest.x, -0.1f, 1e-6f);
    EXPECT_NEAR(sway.Target({100, 0}).x - rest.x, -0.3f, 1e-6f);
    EXPECT_NEAR(sway.Target({0, -100}).y - rest.y, 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(sway.Target({10, 10}).z, rest.z);
}

TEST_F(WeaponMotionTest, TheBobSwingsWhileRunningKeepsItsPhaseInOneTurnAndRestsWhenStill)
{
    BuildAndInit();
    DesktopInput();
    auto& bob = *m_Colt->WeaponBob();
    const glm::vec3 rest = bob.InitPos();
    Push(InputEvent::KeyDown(Key::LeftShift));
    float widest = 0;
    for (int i = 0; i < 200; ++i)
    {
        Run(1);
        EXPECT_GE(bob.BobTimer(), 0);
        EXPECT_LE(bob.BobTimer(), 2 * std::numbers::pi_v<float>);
        widest = std::max(widest, std::abs(m_Colt->GetTransform().LocalPosition().x - rest.x));
    }
    // The target swings by up to amount x 1.5 and the gun eases toward it, so it lags inside it.
    EXPECT_GT(widest, 0.002f);
    EXPECT_LE(widest, bob.BobbingAmount() * 1.5f);
    // The aim check puts an aim-capable gun's amount back each frame; a knife keeps the sprint's.
    EXPECT_FLOAT_EQ(bob.BobbingAmount(), m_Colt->originalBobAmount);
    EXPECT_FLOAT_EQ(bob.BobbingSpeed(), bob.DefaultBobbingSpeed() * 1.5f);
    m_Manager->UseMelee();
    Run(2);
    EXPECT_FLOAT_EQ(m_Knife->WeaponBob()->BobbingAmount(),
                    m_Knife->WeaponBob()->DefaultBobbingAmount() * 2.5f);
    m_Manager->SwitchWeapon();
    Push(InputEvent::KeyUp(Key::LeftShift));
    RunSeconds(4);
    EXPECT_FLOAT_EQ(bob.BobTimer(), 0);
    EXPECT_NEAR(glm::distance(m_Colt->GetTransform().LocalPosition(), rest), 0, 0.005f);
}

TEST_F(WeaponMotionTest, TheRollingStylesTurnTheirChildWithTheSwing)
{
    Eng().BeginBuild();
    auto& o = Active().CreateObject("Held");
    auto& child = Active().CreateObject("Roll", &o.GetTransform());
    auto& rotator = child.AddComponent<LocalRotator>();
    auto& bob = o.AddComponent<WeaponBobbingV2::BobStyle4>();
    bob.m_Rotator = &rotator;
    bob.m_InitRot = {0, 5, 0};
    Eng().EndBuild();
    Frames(1);
    // No movement: the rest roll, times the multiplier.
    EXPECT_FLOAT_EQ(rotator.AngleChanges(), 5);
    bob.SetEnabled(false);
    EXPECT_FALSE(rotator.Enabled()) << "the rotator goes with its bob";
    bob.SetEnabled(true);
    EXPECT_TRUE(rotator.Enabled());
}
