#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/PointSystem.h"
#include "match/ShopCatalogue.h"
#include "match/UIManager.h"
#include "menus/MainScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Toggle.h"
#include "profile/PlayerDataManager.h"
#include "weapons/C4.h"
#include "weapons/Explosive.h"
#include "weapons/TranquilizerRifle.h"
#include "weapons/WeaponManager.h"

#include <glm/glm.hpp>

#include <algorithm>

using namespace engine;

// A match whose utility is the C4 brings it to hand on the utility input; a throw lands a
// charge on the island's ground ahead of the player and leaves it lying there, and the
// detonation sets it off. The gun comes back at the next switch.
TEST_F(GameTest, OnTheIslandTheC4IsThrownAheadAndSetOffOnCommand)
{
    ASSERT_TRUE(BootToMenu());
    PlayerDataManager::SavedData().equipment.utility = "C4";
    Eng().LoadScene("sv_island");
    ASSERT_TRUE(
        RunUntil([] { return WeaponManager::Instance() && WeaponManager::Instance()->Initialized(); }));
    WeaponManager& weapons = *WeaponManager::Instance();
    GameObject* gun = weapons.currentWeapon.Get();
    ASSERT_NE(gun, nullptr);

    weapons.UseUtility();
    auto* c4 = dynamic_cast<C4*>(weapons.CurrentWeaponBase());
    ASSERT_NE(c4, nullptr) << "the C4 is in hand";
    EXPECT_FALSE(gun->ActiveSelf());
    ASSERT_TRUE(RunUntil([c4] { return !c4->isFireLocked; }));
    const int charges = c4->bulletsInClip + c4->bulletsLeft;
    c4->Fire();
    ASSERT_EQ(C4::DeployedBombs().size(), 1u);
    Explosive* charge = C4::DeployedBombs().front().Get();
    ASSERT_NE(charge, nullptr);
    const glm::vec3 eye = weapons.GetTransform().Position();
    Seconds(3);
    const glm::vec3 at = charge->GetTransform().Position();
    EXPECT_FALSE(charge->Detonated()) << "it waits for the detonation";
    EXPECT_GT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z)), 1.0f) << "ahead of the player";
    EXPECT_LT(at.y, eye.y - 1.0f) << "on the ground";
    EXPECT_TRUE(RunUntil([c4] { return c4->bulletsInClip == 1 && !c4->isReloading; }))
        << "the next charge in hand";
    EXPECT_EQ(c4->bulletsInClip + c4->bulletsLeft, charges - 1);

    c4->DetonateBombs();
    EXPECT_TRUE(charge->Detonated());
    EXPECT_TRUE(C4::DeployedBombs().empty());
}

// A match whose utility is the tranquilizer rifle that every profile owns brings it to hand on
// the utility input; its dart slows the zombie it strikes.
TEST_F(GameTest, OnTheIslandTheTranquilizerRifleSlowsTheZombieItStrikes)
{
    ASSERT_TRUE(BootToMenu());
    PlayerDataManager::SavedData().equipment.utility = "TranquilizerRifle";
    Eng().LoadScene("sv_island");
    ASSERT_TRUE(
        RunUntil([] { return WeaponManager::Instance() && WeaponManager::Instance()->Initialized(); }));
    WeaponManager& weapons = *WeaponManager::Instance();

    weapons.UseUtility();
    auto* rifle = dynamic_cast<TranquilizerRifle*>(weapons.CurrentWeaponBase());
    ASSERT_NE(rifle, nullptr) << "the rifle is in hand";
    ASSERT_TRUE(RunUntil([rifle] { return !rifle->isFireLocked; }));
    GameObject& place = Eng().ActiveScene().CreateObject("ZombiePlace");
    const Transform& eye = *rifle->shootPoint;
    place.GetTransform().SetPosition(eye.Position() + eye.Forward() * 6.0f - glm::vec3(0, 1.5f, 0));
    Enemy& zombie =
        *EnemySpawner::Instance()->SpawnRandomZombieAtTransform(place.GetTransform()).GetComponent<Enemy>();
    zombie.MainHealth()->SetMaxValue(10000);
    zombie.MainHealth()->SetValue(10000);
    Frames(2);
    rifle->spread = 0;
    rifle->Fire();
    EXPECT_TRUE(zombie.Tranquilized());
    EXPECT_LT(zombie.MainHealth()->Value(), 10000);
}

// A match makes only the weapons that come into the hand; one bought in the match is made
// then, and works as if it had been there from the start.
TEST_F(GameTest, OnTheIslandABoughtGunIsMadeWhenBoughtAndShoots)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("sv_island");
    ASSERT_TRUE(
        RunUntil([] { return WeaponManager::Instance() && WeaponManager::Instance()->Initialized(); }));
    WeaponManager& weapons = *WeaponManager::Instance();
    const std::vector<std::string> names = weapons.WeaponNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "SVD"), names.end()) << "the buy menu offers it";
    EXPECT_FALSE(weapons.weapons.contains("SVD")) << "but it is not made before it is bought";
    // The handgun locker's cards stand in the price list's order, cheapest first.
    const ShopCatalogue catalogue = ShopCatalogue::Load();
    std::vector<int> places;
    for (const engine::Transform* card :
         UIManager::Instance()->toggleGroups.at(ShopType::Handgun)->GetTransform().Children())
        for (std::size_t i = 0; i < catalogue.items.size(); ++i)
            if (catalogue.items[i].name == card->Owner().Name())
                places.push_back(static_cast<int>(i));
    EXPECT_GE(places.size(), 2u);
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));

    Eng().FindObjectOfType<PointSystem>()->SetPoints(100000);
    GameManager& match = *GameManager::Instance();
    match.SetItem("SVD", true);
    match.Purchase();
    auto* rifle = weapons.CurrentWeaponBase();
    ASSERT_NE(rifle, nullptr);
    EXPECT_EQ(rifle->WeaponName(), "SVD");
    EXPECT_TRUE(weapons.weapons.contains("SVD"));
    ASSERT_TRUE(RunUntil([rifle] { return !rifle->isFireLocked; }));
    const int before = rifle->bulletsInClip;
    ASSERT_GT(before, 0);
    rifle->Fire();
    EXPECT_EQ(rifle->bulletsInClip, before - 1);
}
