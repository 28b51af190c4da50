/*
 * Checks the ammunition arithmetic of the arena's weapons: capacity bonuses, refill price and
 * pickups, and the animation names a slide-stop pistol picks by its clip. Saved equipment and
 * skills are written before the weapons are initialised, because the bonuses are worked out from
 * them then.
 */
#include "WeaponArena.h"

#include "weapons/SlideStopWeapon.h"

using namespace engine;

namespace
{
/// A pistol whose slide locks back, for its state names.
class LockingPistol : public SlideStopWeapon
{
public:
    std::string_view WeaponName() const override { return "PPK"; }
};
} // namespace

class AmmoTest : public WeaponArena
{
};

TEST_F(AmmoTest, AmmoBeltsAndTheExplosiveVestAddToTheReserveAndItsCapacity)
{
    PlayerDataManager::SavedData().equipment.ammoBelt = "PoliceAmmoBelt";
    PlayerDataManager::SavedData().skills[0].ExplosiveAmmoVest = 2;
    Build();
    // Set between Build and Init, so that the bonuses start from these round numbers.
    m_Colt->maxAmmo = 120;
    m_M36->weaponType = TessarokGame::Weapon::WeaponType::GrenadeLauncher;
    m_M36->maxAmmo = 10;
    m_Manager->Init();
    // 120 plus a fifth, 24. The vest's grenades add nothing to this gun.
    EXPECT_EQ(m_Colt->maxAmmo, 144);
    EXPECT_EQ(m_Colt->bulletsLeft, 144);
    // 2 x 2 grenades, then a fifth of the 10 from before the increase.
    EXPECT_EQ(m_M36->maxAmmo, 10 + 4 + 2);
}

TEST_F(AmmoTest, TheRefillCostIsNothingWhenFullAndAtLeastOnePointWhenARoundIsMissing)
{
    PlayerDataManager::SavedData().skills[0].TradingSkills = 2;
    BuildAndInit();
    WeaponBase& gun = *m_Colt;
    gun.ammoCostPerBullet = 1;
    EXPECT_EQ(gun.GetAmmoCost(), 0);
    gun.bulletsInClip -= 20;
    gun.bulletsLeft -= 30;
    // 50 missing at 1 point, less 2 x 4 % for trading.
    EXPECT_EQ(gun.GetAmmoCost(), 46);
    EXPECT_EQ(gun.GetUsedAmmo(), 50);
    gun.ResetAmmo();
    gun.ammoCostPerBullet = 0.1f;
    gun.bulletsInClip -= 1;
    // One round at 0.1 points is far below a point, yet the cost does not round down to nothing.
    EXPECT_EQ(gun.GetAmmoCost(), 1);
    gun.bulletsLeft += 500; // pickups add without a cap
    // The reserve is now far over its maximum, which more than offsets the round missing from the
    // clip; the cost stops at 0 instead of going negative.
    EXPECT_EQ(gun.GetAmmoCost(), 0);
}

TEST_F(AmmoTest, APickupWhileInHandUpdatesOnlyThatWeaponsReserve)
{
    BuildAndInit();
    const int m36 = m_M36->bulletsLeft;
    m_Colt->GiveAmmo(7);
    // The reserve starts full, so the 7 rounds go over the maximum.
    EXPECT_EQ(m_Colt->bulletsLeft, m_Colt->maxAmmo + 7);
    EXPECT_EQ(m_M36->bulletsLeft, m36);
}

TEST_F(AmmoTest, ASlideStopPistolDrawsFiresAndRunsWithTheSlideBackWhenEmpty)
{
    Eng().BeginBuild();
    auto& pistol = Active().CreateObject("PPK").AddComponent<LockingPistol>();
    Eng().EndBuild();
    struct Case
    {
        int clip;
        const char* draw;
        const char* fire;
        const char* run;
    };
    // A clip of 1 is the shot that leaves the slide back, hence its own fire state. An empty clip
    // changes the draw and the run instead, while its fire name stays the ordinary one.
    for (const Case& c : {Case{7, "Draw", "Fire", "RunIdle"}, Case{1, "Draw", "FireLast", "RunIdle"},
                          Case{0, "DrawEmpty", "Fire", "RunIdleEmpty"}})
    {
        pistol.bulletsInClip = c.clip;
        EXPECT_EQ(pistol.GetDrawAnimationName(), c.draw) << c.clip;
        EXPECT_EQ(pistol.GetFireAnimationName(), c.fire) << c.clip;
        EXPECT_EQ(pistol.GetSprintAnimationName(), c.run) << c.clip;
    }
}
