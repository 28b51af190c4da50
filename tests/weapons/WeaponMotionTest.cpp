#include "WeaponArena.h"

#include "weapons/BobStyle2.h"
#include "weapons/BobStyle3.h"
#include "weapons/BobStyle4.h"
#include "weapons/LocalRotator.h"

#include <functional>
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

// The three rolling styles swing on the raw movement keys and roll their child with the swing;
// the fourth dips less, a quarter above the others. At a multiplier of 40 the easing at 60
// frames a second reaches the target in one frame, so the position is the target itself. The
// first frame with D held takes sin(0) = 0 (no swing, the full dip), the second sin(0.1).
TEST_F(WeaponMotionTest, TheRollingStylesSwingOnTheRawKeysAndTheFourthDipsAQuarterLess)
{
    struct Case
    {
        const char* name;
        std::function<WeaponBobbingV2::WeaponRotatorBobBase&(GameObject&)> add;
        float lift; // added to the dip
    };
    const std::vector<Case> cases = {
        {"BobStyle2", [](GameObject & o) -> auto& {return o.AddComponent<WeaponBobbingV2::BobStyle2>();
}
, 0
}
, {"BobStyle3", [](GameObject& o) -> auto& {return o.AddComponent<WeaponBobbingV2::BobStyle3>();
}
, 0
}
, {"BobStyle4", [](GameObject& o) -> auto& {return o.AddComponent<WeaponBobbingV2::BobStyle4>();
}
, 0.25f
}
,
}
;
const float dt = 1.0f / 60.0f;
const glm::vec3 rest{0.2f, -0.1f, 0.3f};
for (const Case& c : cases)
{
    SCOPED_TRACE(c.name);
    Eng().BeginBuild();
    auto& o = Active().CreateObject("Held");
    o.GetTransform().SetLocalPosition(rest);
    auto& child = Active().CreateObject("Roll", &o.GetTransform());
    auto& rotator = child.AddComponent<LocalRotator>();
    auto& bob = c.add(o);
    bob.m_Rotator = &rotator;
    bob.m_InitRot = {0, 5, 0};
    bob.m_BobMultiplier = 40;
    Eng().EndBuild();
    Frames(1, dt);
    ASSERT_EQ(o.GetTransform().LocalPosition(), rest) << "still without a key";

    Push(InputEvent::KeyDown(Key::D));
    Frames(1, dt);
    const float amount = bob.BobbingAmount();
    glm::vec3 at = o.GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, rest.x, 1e-5f);
    EXPECT_NEAR(at.y, rest.y + (c.lift - 1) * amount, 1e-5f);
    EXPECT_FLOAT_EQ(at.z, rest.z);
    EXPECT_NEAR(bob.BobTimer(), 0.1f, 1e-6f);

    Frames(1, dt);
    const float s = std::sin(0.1f);
    at = o.GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, rest.x + s * 1.5f * amount, 1e-5f);
    EXPECT_NEAR(at.y, rest.y + (c.lift - std::abs(s - 1)) * amount, 1e-5f);
    const float roll = (5 + s * 1.5f * 0.75f) * 40;
    EXPECT_NEAR(rotator.AngleChanges(), roll, 1e-3f);
    const glm::quat turned = glm::angleAxis(glm::radians(roll), glm::vec3(0, 1, 0));
    EXPECT_NEAR(std::abs(glm::dot(child.GetTransform().LocalRotation(), turned)), 1, 1e-5f);

    Push(InputEvent::KeyUp(Key::D));
    Frames(1, dt);
    engine::Destroy(o);
    Frames(1, dt);
}
}
