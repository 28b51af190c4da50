#include "ZombieArena.h"

#include "combatants/BoostManager.h"
#include "combatants/DamageGiver.h"
#include "combatants/HitDetector.h"
#include "platform/physics/BoxCollider.h"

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

    /// A zombie of the pool `name` standing at `at`, with nothing to chase.
    Enemy& ZombieAt(const glm::vec3& at, const char* name = "Zombie1")
    {
        auto& object = PoolManager::Instance()->Get(name, at, glm::quat(1, 0, 0, 0));
        Frames(1);
        return *object.GetComponent<Enemy>();
    }

    Health& PlayerAt(const glm::vec3& at)
    {
        Health& health = PlayerBody(at);
        Frames(1);
        return health;
    }

    static glm::vec3 At(Enemy& zombie) { return zombie.GetTransform().Position(); }
    SkillGroup& Skills() { return PlayerDataManager::SavedData().GetActiveSkillGroup(); }
};

// The search takes each root it can see once, in the order its colliders were found (a root with
// two colliders once): a wall hides a zombie, another zombie does not, the exploding object
// itself never blocks, and excluded roots are left out.
TEST_F(ExplosionTest, SearchFindsEachVisibleRootOnceInOrder)
{
    Enemy& open = ZombieAt({-3, 0, 3}, "Zombie1");
    Enemy& behindOpen = ZombieAt({-3, 0, 4.6f}, "Zombie2");
    Enemy& behindWall = ZombieAt({2, 0, 0}, "Zombie3");
    Enemy& farAway = ZombieAt({-3, 0, -15}, "Zombie4");
    // Something without a `Health` beside the blast, in the line to `open`.
    BoxCollider& crate = Box("Crate", {-3, 0.9f, 0.9f}, glm::vec3(0.4f));
    // A second collider on `open`'s root: the overlap meets that root twice.
    Eng().BeginBuild();
    auto& second = open.MainHealth()->Owner().AddComponent<BoxCollider>();
    second.center = {0, 1.4f, 0};
    second.size = glm::vec3(0.3f);
    Eng().EndBuild();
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

    // A body standing exactly on the blast centre has no line to test, and nothing hides it.
    params.Excludes = {};
    params.Position = At(farAway);
    const auto onTheCentre = HitDetector::GetExplosionTargets(params);
    EXPECT_EQ(std::count(onTheCentre.begin(), onTheCentre.end(), farAway.MainHealth()), 1);
}

// Area damage is whole out to a fifth of the radius and falls linearly to a fifth at the radius
// and to nothing at 1.2 times it, by the distance to the target's object.
TEST_F(ExplosionTest, AreaDamageFallsOffWithTheDistance)
{
    struct Case
    {
        float share; // distance as a share of the radius
        float expected;
    };
    const Case cases[] = {{0.1f, 1}, {0.6f, 0.6f}, {1, 0.2f}, {1.3f, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.share);
        Enemy& zombie = ZombieAt({-8, 0, -12});
        Health& root = *zombie.MainHealth();
        root.SetValue(100);
        DamageGiver::GiveExplosionDamage(At(zombie) + glm::vec3(c.share * 10, 0, 0), root, 50, 10);
        EXPECT_NEAR(root.Value(), 100 - 50 * c.expected, 1e-3f);
        PoolManager::Instance()->Return(zombie.Owner());
    }
}

// The player at the blast centre with Flak Jacket 2 takes 0.8 x 0.7 of it; a damage boost adds
// to every target, the player included.
TEST_F(ExplosionTest, ThePlayerIsProtectedByTheBlastAndTheFlakJacket)
{
    auto& boosts = Active().CreateObject("Boosts").AddComponent<BoostManager>();
    Health& player = PlayerAt({8, 0.9f, -12});
    Skills().FlakJacket = 2;
    DamageGiver::GiveExplosionDamage(player.GetTransform().Position(), player, 100, 5);
    EXPECT_NEAR(player.Value(), 1000 - 56, 1e-3f);

    boosts.GiveDamageBoost(0.5f, 10);
    Enemy& zombie = ZombieAt({-8, 0, -12});
    DamageGiver::GiveExplosionDamage(At(zombie), *zombie.MainHealth(), 40, 5);
    DamageGiver::GiveExplosionDamage(player.GetTransform().Position(), player, 100, 5);
    EXPECT_NEAR(zombie.MainHealth()->Value(), 100 - 60, 1e-3f);
    EXPECT_NEAR(player.Value(), 1000 - 56 - 84, 1e-3f);
}

// A kill counts an explosive kill and, with Killer Instinct, gives 8 % a level for 5 s; a
// zombie already dead counts nothing. Shockwave sets the next slow-down's lengthening, also to
// 0 at level 0. A direct hit has no falloff and no Killer Instinct.
TEST_F(ExplosionTest, KillsCountAndKillerInstinctAndShockwaveFollowTheSkills)
{
    auto& boosts = Active().CreateObject("Boosts").AddComponent<BoostManager>();
    Frames(1);
    PlayerData& profile = PlayerDataManager::SavedData();
    Skills().KillerInstinct = 3;
    Skills().Shockwave = 0;
    Enemy& zombie = ZombieAt({-8, 0, -12});
    zombie.additionalSlowDownSpeed = 0.7f;
    DamageGiver::GiveExplosionDamage(At(zombie), *zombie.MainHealth(), 30, 5);
    EXPECT_FLOAT_EQ(zombie.additionalSlowDownSpeed, 0);
    EXPECT_EQ(profile.killsExplosive, 0);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0);

    DamageGiver::GiveExplosionDamage(At(zombie), *zombie.MainHealth(), 80, 5);
    EXPECT_EQ(profile.killsExplosive, 1);
    EXPECT_NEAR(boosts.DamageBoost(), 0.24f, 1e-6f);
    DamageGiver::GiveExplosionDamage(At(zombie), *zombie.MainHealth(), 80, 5);
    EXPECT_EQ(profile.killsExplosive, 1) << "already dead";
    Seconds(5.1);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0);

    Skills().Shockwave = 2;
    Enemy& second = ZombieAt({8, 0, -12}, "Zombie2");
    Zone(second, "Head").TakeDamage(10, DamageType::BallisticPistol);    // 100 - 30
    DamageGiver::GiveExplosionDirectHitDamage(Zone(second, "Legs"), 60); // 45 through the legs
    EXPECT_NEAR(second.MainHealth()->Value(), 25, 1e-3f);
    EXPECT_NEAR(second.additionalSlowDownSpeed, 0.3f, 1e-6f);
    DamageGiver::GiveExplosionDirectHitDamage(*second.MainHealth(), 30);
    EXPECT_EQ(profile.killsExplosive, 2);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0) << "no Killer Instinct from a direct hit";
}
