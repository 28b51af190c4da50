#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "foundation/PoolManager.h"
#include "match/EnemySpawner.h"
#include "menus/MainScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "profile/PlayerDataManager.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/MobileSentryGunWeaponManager.h"
#include "weapons/WeaponManager.h"

#include <glm/glm.hpp>

using namespace engine;

// A match whose utility is the carried turret sets it down on the island's ground ahead of
// the player, upright, with the carried bullets, gives the gun back to the hand, and the turret
// shoots a zombie that comes in front of it.
TEST_F(GameTest, OnTheIslandTheUtilityInputSetsTheCarriedTurretDownOnTheGroundAndItShoots)
{
    ASSERT_TRUE(BootToMenu());
    PlayerDataManager::SavedData().equipment.utility = "MobileSentryGun";
    Eng().LoadScene("sv_island");
    ASSERT_TRUE(
        RunUntil([] { return WeaponManager::Instance() && WeaponManager::Instance()->Initialized(); }));
    WeaponManager& weapons = *WeaponManager::Instance();
    engine::GameObject* held = weapons.currentWeapon.Get();
    ASSERT_NE(held, nullptr);

    weapons.UseUtility();
    EXPECT_FALSE(held->ActiveSelf()) << "the carried turret comes up in place of the gun";
    ASSERT_TRUE(RunUntil([] { return MobileSentryGunWeaponManager::Deployed; }));
    GameObject* object = MobileSentryGunWeaponManager::SentryInstance.Get();
    ASSERT_NE(object, nullptr);
    auto* sentry = object->GetComponent<MobileSentryGun>();
    ASSERT_NE(sentry, nullptr);
    EXPECT_EQ(sentry->BulletsLeft(), 200);
    EXPECT_TRUE(held->ActiveSelf());

    const glm::vec3 at = object->GetTransform().Position();
    const glm::vec3 eye = weapons.GetTransform().Position();
    EXPECT_GT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(eye.x, eye.z)), 1.0f) << "ahead of the player";
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(at + glm::vec3(0, 0.5f, 0), {0, -1, 0}, ground, 2,
                                 LayerMask::AllExcept({"Shop", "Items", "Ignore Raycast", "Player"})));
    EXPECT_NEAR(at.y, ground.point.y, 0.05f) << "on the ground";
    EXPECT_NEAR(glm::dot(object->GetTransform().Up(), glm::vec3(0, 1, 0)), 1, 1e-4f) << "upright";
    EXPECT_TRUE(MobileSentryGunWeaponManager::Locked);

    // A zombie that comes 6 m in front of it is shot at.
    GameObject& place = Eng().ActiveScene().CreateObject("ZombiePlace");
    place.GetTransform().SetPosition(at + object->GetTransform().Forward() * 6.0f);
    GameObject& zombie = EnemySpawner::Instance()->SpawnRandomZombieAtTransform(place.GetTransform());
    Health* health = zombie.GetComponent<Enemy>()->MainHealth();
    const float full = health->Value();
    ASSERT_TRUE(RunUntil([&] { return sentry->BulletsLeft() < 200; }));
    EXPECT_LT(health->Value(), full);
}
