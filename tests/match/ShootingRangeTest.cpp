/*
 * Loads the match scene under the range's name with a weapon name waiting in GlobalData, and
 * checks what the range makes of it. OpenRange leaves the name, registers the scene builder, loads
 * the scene and runs it until the match can start. A known weapon ends up in the player's hand,
 * whereas a missing or unknown one leads back to Main; in both cases the waiting name is used up.
 * With a sandbox mode added, the same scene shows what follows a game over.
 */
#include "MatchSceneFixture.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GlobalData.h"
#include "match/SandboxGameMode.h"
#include "match/ShootingRange.h"
#include "weapons/WeaponType.h"

#include <limits>

namespace
{
// Overrides the name alone and keeps the base class's weapon type, which the range places in the
// secondary slot.
class RangeSMG : public WeaponBase
{
public:
    std::string_view WeaponName() const override { return "Colt9mmSMG"; }
};

class RangeKnife : public WeaponBase
{
public:
    // The type, not the name, marks this as a melee weapon, so it has to be set before the range
    // picks a slot.
    RangeKnife() { weaponType = TessarokGame::Weapon::WeaponType::Melee; }
    std::string_view WeaponName() const override { return "M9Knife"; }
};
} // namespace

/// The match scene under the range's name, with an SMG and a knife beside the M36, and the
/// range's script.
class ShootingRangeTest : public MatchSceneTest
{
protected:
    void TearDown() override
    {
        // The name is static and would outlive a test that stopped before the range used it up.
        GlobalData::TestingWeaponName.reset();
        MatchSceneTest::TearDown();
    }

    void OpenRange(std::optional<std::string> weapon, bool sandbox = false)
    {
        GlobalData::TestingWeaponName = std::move(weapon);
        Eng().RegisterScene("ShootingRange",
                            [this, sandbox](engine::Scene& scene)
                            {
                                // Has to come first: it sets up the weapon manager whose transform
                                // and weapon map are used just below.
                                Build(scene);
                                engine::Transform& armory = weapons->GetTransform();
                                auto add = [&](WeaponBase& w, const char* name)
                                {
                                    // Registered but inactive, so a weapon found active later was
                                    // made so by the range.
                                    w.Owner().SetActive(false);
                                    weapons->weapons[name] = &w.Owner();
                                };
                                smg = &scene.CreateObject("Colt9mmSMG", &armory).AddComponent<RangeSMG>();
                                add(*smg, "Colt9mmSMG");
                                knife = &scene.CreateObject("M9Knife", &armory).AddComponent<RangeKnife>();
                                add(*knife, "M9Knife");
                                if (sandbox)
                                    scene.CreateObject("Sandbox").AddComponent<SandboxGameMode>().hud =
                                        hud.hud;
                                // Added last, when both weapons are already in the manager's map
                                // under the names a test may ask for.
                                scene.CreateObject("ShootingRange").AddComponent<ShootingRange>();
                            });
        Eng().LoadScene("ShootingRange");
        Frames(2);
        OthersReady();
        Frames(2);
    }

    RangeSMG* smg = nullptr;
    RangeKnife* knife = nullptr;
};

TEST_F(ShootingRangeTest, WithoutAPendingWeaponOrWithAnUnknownOneTheRangeGoesBackToMain)
{
    for (const std::optional<std::string>& weapon :
         {std::optional<std::string>(), std::optional<std::string>("Nope")})
    {
        SCOPED_TRACE(weapon.value_or("none"));
        // The map name is static too. Without clearing it, the second round would pass on the
        // "Main" left by the first.
        AsyncSceneLoader::MapToLoad.clear();
        OpenRange(weapon);
        EXPECT_EQ(AsyncSceneLoader::MapToLoad, "Main");
        EXPECT_FALSE(GlobalData::TestingWeaponName);
    }
}

TEST_F(ShootingRangeTest, AGunIsHeldAloneWithPointsToSpendAndThePlayerCannotDie)
{
    OpenRange("Colt9mmSMG");
    ASSERT_TRUE(match->Started());
    EXPECT_FALSE(GlobalData::TestingWeaponName) << "the choice is used once";
    EXPECT_EQ(weapons->currentWeapon.Get(), &smg->Owner());
    EXPECT_EQ(weapons->secondaryWeapon.Get(), &smg->Owner());
    EXPECT_FALSE(weapons->primaryWeapon);
    EXPECT_TRUE(smg->Owner().ActiveSelf());
    EXPECT_FALSE(pistol->Owner().ActiveSelf());
    EXPECT_EQ(PointSystem::Instance()->Points(), 10000);
    // A hundred hits of a million add up to 1e8, which is far below the precision of a float near
    // 3.4e38, so even unshielded subtraction would leave this value unchanged.
    EXPECT_EQ(health->Value(), std::numeric_limits<float>::max());
    for (int i = 0; i < 100; ++i)
        health->TakeDamage(1e6f, DamageType::Unknown);
    EXPECT_GT(health->Value(), 0);
    EXPECT_FALSE(health->isDead);
}

TEST_F(ShootingRangeTest, AMeleeWeaponIsHeldInTheMeleeSlotWithTheM36Beside)
{
    OpenRange("M9Knife");
    ASSERT_TRUE(match->Started());
    EXPECT_EQ(weapons->meleeWeapon.Get(), &knife->Owner());
    EXPECT_EQ(weapons->currentWeapon.Get(), &knife->Owner());
    // The melee weapon has a slot of its own, so the pistol keeps the secondary one, unlike with
    // the SMG, which pushes it out.
    EXPECT_EQ(weapons->secondaryWeapon.Get(), &pistol->Owner());
    EXPECT_TRUE(knife->Owner().ActiveSelf());
}

// A Sandbox match reckons nothing at its end: the same scene starts again 5 s later.
TEST_F(ShootingRangeTest, ASandboxGameOverReloadsTheSceneAfterFiveSecondsWithNoReward)
{
    OpenRange("Colt9mmSMG", true);
    ASSERT_TRUE(match->Started());
    EXPECT_FALSE(hud.hud->waveText->Owner().ActiveSelf()) << "no waves, no wave text";
    EXPECT_FALSE(hud.hud->zombiesCount->Owner().ActiveInHierarchy()) << "nor a count of nobody";
    // Taken before the game over, so any reward paid at the end would show as a difference.
    const int cash = Profile().cash, experience = Profile().exp;
    AsyncSceneLoader::MapToLoad.clear();
    match->GameOver();
    // 4.8 s is just short of the delay and 4.8 + 0.4 = 5.2 s just past it, which brackets the
    // reload at about five seconds.
    Seconds(4.8);
    EXPECT_TRUE(AsyncSceneLoader::MapToLoad.empty());
    Seconds(0.4);
    EXPECT_EQ(AsyncSceneLoader::MapToLoad, "ShootingRange");
    EXPECT_EQ(Profile().cash, cash);
    EXPECT_EQ(Profile().exp, experience);
}
