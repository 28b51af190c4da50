#include "WeaponViewFixture.h"

using namespace engine;
using namespace weapon_view;

// The view carries its named points, a flash on a gun's muzzle, its upgrade parts hidden,
// and lies on the layer that only the weapon camera draws.
TEST_F(WeaponViewTest, ViewCarriesItsPointsAndLiesOnTheWeaponLayer)
{
    for (const auto& expected : kWeapons)
    {
        SCOPED_TRACE(expected.weapon);
        auto view = Hold(expected.weapon);
        Transform& root = view->root->GetTransform();
        EXPECT_EQ(view->root->Name(), expected.weapon);
        Transform* weapon = root.Find("Pivot")->Find("Weapon");
        ASSERT_NE(weapon, nullptr);
        ASSERT_EQ(weapon->Find("Muzzle") != nullptr, !kCharges.count(expected.weapon));
        EXPECT_EQ(weapon->Find("CaseSpawnPoint") != nullptr, !kNoCases.count(expected.weapon))
            << "where cases leave, on the guns that eject them";
        ASSERT_NE(root.Find("Pivot")->Find("RightArm"), nullptr);
        bool gun = kFlameless.count(expected.weapon) == 0 && kCharges.count(expected.weapon) == 0;
        Transform* muzzle = weapon->Find("Muzzle");
        Transform* flash = muzzle ? muzzle->Find("MuzzleFlash") : nullptr;
        EXPECT_EQ(flash != nullptr, gun);
        if (flash)
        {
            auto* particles = flash->Owner().GetComponent<ParticleSystem>();
            ASSERT_NE(particles, nullptr);
            EXPECT_FALSE(particles->IsPlaying()) << "waits for the first shot";
            particles->Stop();
            particles->Play();
            Frames(1);
            EXPECT_GT(particles->ParticleCount(), 0);
            EXPECT_TRUE(flash->Owner().GetComponent<Light>()->Enabled()) << "glows while the flash plays";
            Frames(30);
            EXPECT_FALSE(flash->Owner().GetComponent<Light>()->Enabled()) << "and only then";
        }
        // The parts that only upgrades show start hidden, each one there to be shown.
        for (const std::string& hidden : GetWeaponArt(expected.weapon).upgradeParts)
        {
            Transform* t = weapon->FindDeep(hidden);
            ASSERT_NE(t, nullptr) << hidden;
            EXPECT_FALSE(t->Owner().ActiveSelf()) << hidden;
        }
        std::vector<Transform*> all{&root};
        for (std::size_t i = 0; i < all.size(); ++i)
        {
            EXPECT_EQ(all[i]->Owner().Layer(), FirstPersonLayer()) << all[i]->Owner().Name();
            for (auto* c : all[i]->Children())
                all.push_back(c);
        }
    }
}

// The player's camera leaves the weapon layer to the weapon camera, which draws it after the
// world over a cleared depth.
TEST_F(WeaponViewTest, WeaponCameraDrawsOnlyTheWeaponLayerAfterTheWorld)
{
    auto& main = Active().CreateObject("Main Camera").AddComponent<Camera>();
    Camera& weapon = AddWeaponCamera(main);
    const std::uint32_t bit = 1u << FirstPersonLayer();
    EXPECT_EQ(main.cullingMask & bit, 0u);
    EXPECT_NE(main.cullingMask & 1u, 0u) << "the world stays the main camera's";
    EXPECT_EQ(weapon.cullingMask, bit);
    EXPECT_EQ(weapon.clearFlags, CameraClear::DepthOnly);
    EXPECT_GT(weapon.depth, main.depth);
    EXPECT_EQ(weapon.GetTransform().Parent(), &main.GetTransform()) << "it looks where the eye looks";
}

TEST_F(WeaponViewTest, UnknownWeaponIsAnError)
{
    EXPECT_THROW(WeaponController("NoSuchGun"), Exception);
    EXPECT_THROW(BuildWeaponView(Active(), "NoSuchGun", nullptr), Exception);
}
