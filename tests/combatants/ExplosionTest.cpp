#include "ZombieArena.h"

#include "combatants/BoostManager.h"
#include "combatants/DamageGiver.h"
#include "combatants/HitDetector.h"
#include "combatants/Player.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using TessarokGame::DamageGiver;
using TessarokGame::ExplosionParams;
using TessarokGame::HitDetector;

class ExplosionTest : public ZombieArena
{
protected:
    void SetUp() override
    {
        ZombieArena::SetUp();
        BuildLevel();
        Pools();
        Frames(1);
    }

    /// A plain zombie standing at `at`, with nothing to chase.
    Enemy& ZombieAt(const glm::vec3& at)
    {
        auto& object = PoolManager::Instance()->Get("Zombie1", at, glm::quat(1, 0, 0, 0));
        Frames(1);
        return *object.GetComponent<Enemy>();
    }

    /// The player as the match builds it: its `Health` and capsule on one object whose place is
    /// the capsule's centre.
    Health& PlayerAt(const glm::vec3& at)
    {
        Eng().BeginBuild();
        auto& object = Active().CreateObject("Player");
        object.GetTransform().SetPosition(at);
        auto& capsule = object.AddComponent<CapsuleCollider>();
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        auto& health = object.AddComponent<Health>();
        health.SetMaxValue(1000);
        health.SetValue(1000);
        object.AddComponent<Player>();
        Eng().EndBuild();
        Frames(1);
        return health;
    }

    static glm::vec3 At(Enemy& zombie) { return zombie.GetTransform().Position(); }
    SkillGroup& Skills() { return PlayerDataManager::SavedData().GetActiveSkillGroup(); }
};

// The search takes each root it can see once, in the order its colliders were found: a wall
// hides a zombie, another zombie does not, the exploding object itself never blocks, and
// excluded roots are left out.
TEST_F(ExplosionTest, SearchFindsEachVisibleRootOnceInOrder)
{
    Enemy& open = ZombieAt({-3, 0, 3});
    Enemy& behindOpen = ZombieAt({-3, 0, 4.6f});
    Enemy& behindWall = ZombieAt({2, 0, 0});
    Enemy& farAway = ZombieAt({-3, 0, -15});
    // Something without a `Health` beside the blast, in the line to `open`.
    BoxCollider& crate = Box("Crate", {-3, 0.9f, 0.9f}, glm::vec3(0.4f));
    Frames(1);

    ExplosionParams params;
    params.Position = {-3, 1, 0};
    params.Radius = 5;
    params.Mask = HitDetector::ExplosionMask();
    EXPECT_TRUE(HitDetector::GetExplosionTargets(params).empty()) << "the crate hides both";

    params.Self = &crate.GetTransform();
    const auto found = HitDetector::GetExplosionTargets(params);
    EXPECT_EQ(found, (std::vector<Health*>{open.MainHealth(), behindOpen.MainHealth()}));
    EXPECT_EQ(std::count(found.begin(), found.end(), behindWall.MainHealth()), 0);
    EXPECT_EQ(std::count(found.begin(), found.end(), farAway.MainHealth()), 0);

    params.Excludes = {open.MainHealth()};
    EXPECT_EQ(HitDetector::GetExplosionTargets(params), (std::vector<Health*>{behindOpen.MainHealth()}));
}
