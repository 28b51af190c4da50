#include "ZombieArena.h"

#include "combatants/BomberZombie.h"
#include "combatants/BruteZombie.h"
#include "combatants/HunterZombie.h"
#include "match/PointSystem.h"
#include "platform/core/Time.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

/// The arena with the game's own zombie classes on the pools of their names (or the class of
/// `everyPool` on all of them, for the spawner's plain pools), the bomber's blast effect and a
/// point counter.
class MutantsTest : public ZombieArena
{
protected:
    void SetUp() override
    {
        ZombieArena::SetUp();
        makeZombie = [this](GameObject& root) -> Enemy&
        {
            Enemy& zombie = ZombieTemplates::MakeZombie(root, everyPool.empty() ? root.Name() : everyPool);
            auto silence = AudioClip::Create("Silence", 1, 22050, std::vector<float>(441, 0.0f));
            if (auto* brute = dynamic_cast<BruteZombie*>(&zombie))
                brute->rageSound = silence;
            if (auto* bomber = dynamic_cast<BomberZombie*>(&zombie))
                bomber->explosionSound = silence;
            return zombie;
        };
    }

    std::string everyPool;

    /// Level and pools with the blast effect; nothing spawned.
    void Level()
    {
        BuildLevel();
        PoolManager& pools = Pools();
        auto blast = std::make_shared<PoolGroup>();
        blast->name = "BloodExplosion";
        blast->targetTemplate = {"BloodExplosion", [](Scene& scene) -> GameObject& {
                                     return scene.CreateObject("BloodExplosion");
                                 }};
        blast->defaultSize = 1;
        blast->extendSize = 1;
        pools.m_SceneOnlyPoolGroups.push_back(blast);
        Active().CreateObject("Points").AddComponent<PointSystem>();
        Frames(1);
    }

    /// A zombie of the pool `name` at `at`, alive with `hp`, worth `points`, chasing nothing;
    /// started.
    template <class T = Enemy>
    T& Take(const char* name, const glm::vec3& at, float hp = 100, int points = 10)
    {
        GameObject& object = PoolManager::Instance()->Get(name, at, glm::quat(1, 0, 0, 0));
        Health& root = *object.GetComponent<Enemy>()->MainHealth();
        root.SetMaxValue(hp);
        root.SetValue(hp);
        root.isDead = false;
        object.GetComponent<KillReward>()->points = points;
        Frames(1);
        T* zombie = dynamic_cast<T*>(object.GetComponent<Enemy>());
        EXPECT_NE(zombie, nullptr) << name;
        return *zombie;
    }

    static void Kill(Enemy& zombie) { zombie.MainHealth()->TakeDamage(100000, DamageType::BallisticPistol); }

    static int ActiveIn(const char* pool)
    {
        int n = 0;
        for (const auto& copy : PoolManager::Instance()->GetPoolGroup(pool)->objectList)
            n += copy->ActiveSelf() ? 1 : 0;
        return n;
    }

    PlayerData& Profile() { return PlayerDataManager::SavedData(); }
    /// Runs until `seconds` of game time after `start`.
    void Until(double start, double seconds) { Seconds(start + seconds - Time::GameTime()); }
};

// Each mutant's death counts in its own profile counter; the SWAT zombie leaves an ammo box and
// the commando an ammo box and a hand grenade.
TEST_F(MutantsTest, EachMutantCountsItsKillAndDropsItsPickups)
{
    struct Case
    {
        const char* pool;
        int PlayerData::*counter;
        int ammoBoxes;
        int grenades;
    };
    const Case cases[] = {
        {"Brute", &PlayerData::killsBrute, 0, 0},       {"Bomber", &PlayerData::killsBomber, 0, 0},
        {"Hunter", &PlayerData::killsHunter, 0, 0},     {"SWAT", &PlayerData::killsSWAT, 1, 0},
        {"Commando", &PlayerData::killsCommando, 1, 1},
    };
    Level();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pool);
        const PlayerData before = Profile();
        const int boxes = ActiveIn("AmmoBox"), grenades = ActiveIn("AmmoHandGrenade");
        Enemy& zombie = Take(c.pool, {-8, 0, -12});
        Kill(zombie);
        Frames(1);
        ASSERT_TRUE(zombie.Dead());
        EXPECT_EQ(Profile().*c.counter, before.*c.counter + 1);
        EXPECT_EQ(Profile().killsBrute + Profile().killsBomber + Profile().killsHunter + Profile().killsSWAT +
                      Profile().killsCommando,
                  before.killsBrute + before.killsBomber + before.killsHunter + before.killsSWAT +
                      before.killsCommando + 1);
        EXPECT_EQ(ActiveIn("AmmoBox") - boxes, c.ammoBoxes);
        EXPECT_EQ(ActiveIn("AmmoHandGrenade") - grenades, c.grenades);
        Seconds(3.1);
    }
}

// Left alone, a brute's meter fills one point a second; at 15 it stands and roars for 1.5 s,
// then charges at its speed limit and a hit no longer slows it. Calm, its hit slow-down is
// over after one frame.
TEST_F(MutantsTest, ABruteLeftAloneRagesAfterFifteenSecondsAndCharges)
{
    everyPool = "Brute";
    Arena({-8, 0, -12}, {8, 0, -12});
    m_Spawner->player = nullptr;
    auto& brute = dynamic_cast<BruteZombie&>(Spawn());
    const double spawned = Time::GameTime();
    Frames(1);
    NavMeshAgent& agent = AgentOf(brute);
    EXPECT_FLOAT_EQ(brute.slowFactor, 0);
    Zone(brute, "Legs").TakeDamage(4, DamageType::BallisticPistol);
    EXPECT_FLOAT_EQ(agent.speed, Enemy::SlowDownSpeed);
    Frames(1);
    EXPECT_FLOAT_EQ(agent.speed, 2);

    Until(spawned, 14.9);
    EXPECT_FALSE(brute.Raging());
    EXPECT_EQ(brute.RageMeter(), 14);
    Until(spawned, 15.05);
    EXPECT_TRUE(brute.Raging());
    EXPECT_FLOAT_EQ(agent.speed, 0) << "the roar";
    EXPECT_TRUE(AnimatorOf(brute).GetBool("Rage"));
    Until(spawned, 16.45);
    EXPECT_FLOAT_EQ(agent.speed, 0);
    Until(spawned, 16.55);
    EXPECT_FLOAT_EQ(agent.speed, 5);
    Zone(brute, "Legs").TakeDamage(4, DamageType::BallisticPistol);
    Frames(2);
    EXPECT_FLOAT_EQ(agent.speed, 5) << "no slow-down while raging";
}

// 125 damage taken while calm fills the meter at once, so the rage starts at the next tick;
// 124 does not.
TEST_F(MutantsTest, ABruteThatTookAHundredAndTwentyFiveDamageRagesAtTheNextTick)
{
    everyPool = "Brute";
    Arena({-8, 0, -12}, {8, 0, -12});
    m_Spawner->player = nullptr;
    m_Spawner->zombieHP = 1000;
    auto& brute = dynamic_cast<BruteZombie&>(Spawn());
    const double spawned = Time::GameTime();
    Frames(1);
    Health& root = *brute.MainHealth();
    for (float amount : {50.0f, 50.0f, 24.0f})
        root.TakeDamage(amount, DamageType::BallisticPistol);
    Until(spawned, 1.05);
    EXPECT_FALSE(brute.Raging());
    EXPECT_EQ(brute.RageMeter(), 1);
    root.TakeDamage(1, DamageType::BallisticPistol);
    EXPECT_EQ(brute.RageMeter(), 15);
    Until(spawned, 1.95);
    EXPECT_FALSE(brute.Raging());
    Until(spawned, 2.05);
    EXPECT_TRUE(brute.Raging());
}

// A raging brute calms down at its first attack attempt and stays calm while it is in reach;
// away from its target it needs 15 new ticks to rage again.
TEST_F(MutantsTest, ABruteCalmsAtItsFirstAttackAndNeedsFifteenNewTicks)
{
    everyPool = "Brute";
    Arena({-4, 0, -12}, {4, 0, -12});
    m_Spawner->zombieHP = 1000;
    auto& brute = dynamic_cast<BruteZombie&>(Spawn());
    Frames(1);
    brute.MainHealth()->TakeDamage(125, DamageType::BallisticPistol);
    Seconds(1.1);
    ASSERT_TRUE(brute.Raging());
    double calm = 0;
    for (int frame = 0; frame < 60 * 10 && !calm; ++frame)
    {
        Frames(1);
        if (!brute.Raging())
            calm = Time::GameTime();
    }
    ASSERT_GT(calm, 0);
    EXPECT_LT(m_Target->Value(), 1000) << "it calmed down at its strike";
    Seconds(16);
    EXPECT_FALSE(brute.Raging());
    EXPECT_EQ(brute.RageMeter(), 0) << "in reach it stays calm";

    brute.SetTarget(nullptr);
    Seconds(13.9);
    EXPECT_FALSE(brute.Raging());
    Seconds(1.2);
    EXPECT_TRUE(brute.Raging());
}

// A brute's speed ramp adds to its agent's speed, also while tranquilized, and leaves its
// current speed alone, so the gain is lost at the next speed update.
TEST_F(MutantsTest, ABrutesRampGainIsLostAtItsNextSpeedUpdate)
{
    everyPool = "Brute";
    Arena({-8, 0, -12}, {8, 0, -12});
    m_Spawner->player = nullptr;
    auto& brute = dynamic_cast<BruteZombie&>(Spawn());
    const double spawned = Time::GameTime();
    Frames(1);
    brute.Tranquilize(25); // no rage meanwhile
    NavMeshAgent& agent = AgentOf(brute);
    EXPECT_FLOAT_EQ(agent.speed, 0.5f);
    Until(spawned, 19.9);
    EXPECT_FLOAT_EQ(agent.speed, 0.5f);
    Until(spawned, 20.1);
    EXPECT_FLOAT_EQ(agent.speed, 1);
    EXPECT_FLOAT_EQ(brute.CurrentSpeed(), 2);
    Until(spawned, 25.2);
    EXPECT_FLOAT_EQ(agent.speed, 2) << "the tranquilizer's end sets the current speed again";
}

// Once hit, a hunter runs at its speed limit; a tranquilizer sets it back to the speed before
// its last hit: its old speed after one hit, the limit after two.
TEST_F(MutantsTest, AHunterSprintsOnceHitAndATranquilizerSetsBackTheSpeedBeforeItsLastHit)
{
    everyPool = "Hunter";
    Arena({-8, 0, -12}, {8, 0, -12});
    m_Spawner->player = nullptr;
    auto& hunter = dynamic_cast<HunterZombie&>(Spawn());
    Frames(1);
    NavMeshAgent& agent = AgentOf(hunter);
    ASSERT_FLOAT_EQ(agent.speed, 2);
    Zone(hunter, "Legs").TakeDamage(4, DamageType::BallisticPistol);
    EXPECT_FLOAT_EQ(agent.speed, Enemy::SlowDownSpeed);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(agent.speed, 5);

    hunter.Tranquilize(2);
    EXPECT_FLOAT_EQ(agent.speed, 1.25f) << "a quarter of the sprint until the next speed update";
    Seconds(2.1);
    EXPECT_FLOAT_EQ(agent.speed, 2);

    Zone(hunter, "Legs").TakeDamage(4, DamageType::BallisticPistol);
    Seconds(0.6);
    Zone(hunter, "Legs").TakeDamage(4, DamageType::BallisticPistol);
    Seconds(0.6);
    hunter.Tranquilize(2);
    Seconds(2.1);
    EXPECT_FLOAT_EQ(agent.speed, 5);
}

// A dying bomber's blast hurts what it can see within 5 units by the distance: the player 75 at
// 1 unit and 30 at 4, less Flak Jacket; a zombie at 2 units 60; one behind the wall nothing.
// The blood burst stands at the blast for 4 s.
TEST_F(MutantsTest, ABombersBlastHurtsByDistanceAndSight)
{
    struct Case
    {
        float playerDistance;
        int flakJacket;
        float playerDamage;
    };
    const Case cases[] = {{1, 0, 75}, {4, 0, 30}, {1, 2, 52.5f}};
    Level();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.playerDistance + 10.0f * static_cast<float>(c.flakJacket));
        Profile().GetActiveSkillGroup().FlakJacket = c.flakJacket;
        auto& bomber = Take<BomberZombie>("Bomber", {-2, 0, 0});
        const glm::vec3 at = bomber.GetTransform().Position();
        Enemy& open = Take("Zombie1", at + glm::vec3(0, 0, 2));
        Enemy& hidden = Take("Zombie2", {2, at.y, at.z});
        // The player's object is at the capsule's centre, 0.9 above its feet.
        Health& player =
            PlayerBody(at + glm::vec3(-std::sqrt(c.playerDistance * c.playerDistance - 0.81f), 0.9f, 0));
        Frames(1);
        const int killsBefore = Profile().killsExplosive;

        Kill(bomber);
        Frames(1);
        EXPECT_NEAR(player.Value(), 1000 - c.playerDamage, 1e-3f);
        EXPECT_NEAR(open.MainHealth()->Value(), 40, 1e-3f);
        EXPECT_FLOAT_EQ(hidden.MainHealth()->Value(), 100);
        EXPECT_EQ(Profile().killsExplosive, killsBefore);
        GameObject& burst = *PoolManager::Instance()->GetPoolGroup("BloodExplosion")->objectList[0];
        EXPECT_TRUE(burst.ActiveSelf());
        EXPECT_LT(glm::distance(burst.GetTransform().Position(), at), 1e-3f);
        Seconds(3.9);
        EXPECT_TRUE(burst.ActiveSelf());
        Seconds(0.2);
        EXPECT_FALSE(burst.ActiveSelf());

        Destroy(player.Owner());
        for (Enemy* zombie : {&open, &hidden})
            PoolManager::Instance()->Return(zombie->Owner());
        Frames(1);
    }
}

// Zombies that the blast kills pay their points, and count as explosive kills: two worth 10
// each make 20; one makes 10. A bomber killed while tranquilized does not burst.
TEST_F(MutantsTest, ABombersBlastPaysForItsKillsUnlessTranquilized)
{
    Level();
    struct Case
    {
        int victims;
        bool tranquilized;
        int points;
    };
    const Case cases[] = {{2, false, 20}, {1, false, 10}, {2, true, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.victims + (c.tranquilized ? 10 : 0));
        PointSystem::Instance()->SetPoints(0);
        const int killsBefore = Profile().killsExplosive;
        const int bombersBefore = Profile().killsBomber;
        auto& bomber = Take<BomberZombie>("Bomber", {-8, 0, -12});
        const glm::vec3 at = bomber.GetTransform().Position();
        std::vector<Enemy*> victims;
        victims.reserve(c.victims);
        for (int i = 0; i < c.victims; ++i)
            victims.push_back(
                &Take(i == 0 ? "Zombie1" : "Zombie2", at + glm::vec3(i == 0 ? 1.5f : -1.5f, 0, 0), 10));
        if (c.tranquilized)
            bomber.Tranquilize(30);
        Kill(bomber);
        Frames(1);
        EXPECT_EQ(PointSystem::Instance()->Points(), c.points);
        EXPECT_EQ(bomber.TotalReward(), c.points);
        EXPECT_EQ(bomber.Kills(), c.tranquilized ? 0 : c.victims);
        EXPECT_EQ(Profile().killsExplosive - killsBefore, c.tranquilized ? 0 : c.victims);
        EXPECT_EQ(Profile().killsBomber, bombersBefore + 1);
        EXPECT_EQ(ActiveIn("BloodExplosion"), c.tranquilized ? 0 : 1);
        Seconds(4.1);
    }
}
