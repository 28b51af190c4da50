#include "ZombieArena.h"

#include "foundation/GameSettings.h"
#include "match/GameModeBase.h"

#include <cmath>
#include <set>

using namespace engine;

namespace
{
/// A mode that does nothing, so that the scene has one.
class IdleMode : public GameModeBase
{
public:
    Routine CoManageGame() override { co_return; }
};

class BruteLike : public Enemy
{
public:
    ZombieKind Kind() const override { return ZombieKind::Brute; }
};

float FacingAngle(Enemy& zombie, const glm::vec3& target)
{
    glm::vec3 to = glm::normalize(target - zombie.GetTransform().Position());
    return glm::degrees(std::acos(std::clamp(glm::dot(zombie.GetTransform().Forward(), to), -1.0f, 1.0f)));
}
} // namespace

class EnemyTest : public ZombieArena
{
protected:
    /// Records the game time of each hit on the target in `m_Strikes`.
    void Strikes()
    {
        m_Target->OnHit().AddListener([this](Health&, DamageType, float)
                                      { m_Strikes.push_back(Time::GameTime()); });
    }
    std::vector<double> m_Strikes;
};

TEST_F(EnemyTest, ChasesAroundTheWallStopsShortAndStrikesAtTheStartOfTheSwing)
{
    const glm::vec3 goal{8, 1, 0};
    Arena({-8, 0, 0}, goal);
    Strikes();
    Enemy& zombie = Spawn();
    float nearest = 100;
    bool crossedWall = false;
    double firstStrike = -1;
    std::string stateAtStrike;
    for (int i = 0; i < 60 * 25 && m_Strikes.size() < 2; ++i)
    {
        Frames(1);
        glm::vec3 p = zombie.GetTransform().Position();
        nearest = std::min(nearest, Flat(p, goal));
        // Half the wall (0.5) plus the agent's radius (0.4), less the mesh's rounding.
        if (std::abs(p.x) < 0.7f && std::abs(p.z) < 5)
            crossedWall = true;
        if (firstStrike < 0 && !m_Strikes.empty())
        {
            firstStrike = m_Strikes.front();
            stateAtStrike = AnimatorOf(zombie).GetCurrentStateName();
            EXPECT_LE(glm::distance(p, goal), 2.5f);
        }
    }
    ASSERT_EQ(m_Strikes.size(), 2u);
    EXPECT_FALSE(crossedWall);
    // It turned up toward the chest it strikes at, and the frame's end levelled it out.
    EXPECT_NEAR(zombie.GetTransform().Forward().y, 0, 1e-4f);
    // It stops short of the player (stopping distance 1.6) and does not walk into it.
    EXPECT_GT(nearest, 1.3f);
    // The spawner's damage (15), Slashing, at the start of the swing.
    EXPECT_EQ(m_Target->Value(), 1000 - 2 * 15);
    EXPECT_EQ(stateAtStrike.rfind("Attack", 0), 0u) << stateAtStrike;
    // The swing clip's event comes 0.25 s into the clip: the strike ran through the attack state.
    ASSERT_GE(Notes("Swing"), 1);
    EXPECT_NEAR(notes.front().time - firstStrike, 0.25, 1.5 / 60);
    // The cooldown (attackSpeed 1 s) holds the second strike back.
    EXPECT_GE(m_Strikes[1] - m_Strikes[0], 1.0 - 1e-6);
    EXPECT_LE(m_Strikes[1] - m_Strikes[0], 1.0 + 2.5 / 60);
}

TEST_F(EnemyTest, InReachButFacingAwayItTurnsBeforeItStrikes)
{
    const glm::vec3 goal{6.5f, 0, -10};
    Arena({5, 0, -10}, goal);
    m_Spawner->SpawnPoints()[0]->SetEulerAngles({0, 0, 0}); // facing +z, 90° from the target
    Strikes();
    Enemy& zombie = Spawn();
    float before = FacingAngle(zombie, goal);
    EXPECT_NEAR(before, 90, 1);
    int frames = 0;
    while (m_Strikes.empty() && frames < 120)
    {
        before = FacingAngle(zombie, goal);
        Frames(1);
        ++frames;
    }
    ASSERT_FALSE(m_Strikes.empty());
    // Slerp by 2 × frame time: 90° · (1 - 1/30)^n ≤ 60° after 12 frames, not at once.
    EXPECT_GE(frames, 10);
    EXPECT_GT(before, 60);
    // Measured after the frame's level-out of the pitch, which moves it a hair.
    EXPECT_LE(FacingAngle(zombie, goal), 60.05f);
}

TEST_F(EnemyTest, RepathingIsThrottledByTheDistance)
{
    struct Case
    {
        float distance;
        double lock;
    };
    for (Case c : {Case{4.9f, 0.1}, Case{9, 0.2}, Case{15, 0.5}, Case{25, 0}})
    {
        SCOPED_TRACE(c.distance);
        TearDown();
        SetUp();
        Arena({-c.distance / 2, 0, -12}, {c.distance / 2, 0, -12});
        Enemy& zombie = Spawn();
        NavMeshAgent& agent = AgentOf(zombie);
        std::vector<double> changes;
        glm::vec3 last = agent.Destination();
        for (int i = 0; i < 75; ++i)
        {
            // The target creeps sideways, so each re-path shows.
            m_Target->GetTransform().SetPosition({c.distance / 2, 0, -12 + 0.001f * i});
            Frames(1);
            if (agent.Destination() != last)
                changes.push_back(Time::GameTime());
            last = agent.Destination();
        }
        ASSERT_GE(changes.size(), 2u);
        double shortest = 100, longest = 0;
        for (std::size_t i = 1; i < changes.size(); ++i)
        {
            shortest = std::min(shortest, changes[i] - changes[i - 1]);
            longest = std::max(longest, changes[i] - changes[i - 1]);
        }
        if (c.lock == 0)
            EXPECT_NEAR(longest, 1.0 / 60, 1e-4); // every frame
        else
        {
            EXPECT_GE(shortest, c.lock - 1e-4);
            EXPECT_LE(longest, c.lock + 2.0 / 60 + 1e-4);
        }
    }
}

TEST_F(EnemyTest, HitSlowDownLastsTheMatchOrContentValue)
{
    struct Case
    {
        const char* name;
        bool gameMode;
        TessarokGame::Difficulty difficulty;
        bool mutant;
        float expected;
    };
    const Case cases[] = {
        {"no game mode keeps the content's value", false, TessarokGame::Difficulty::Hardcore, false, 0.8f},
        {"Standard", true, TessarokGame::Difficulty::Standard, false, 0.5f},
        {"Hardcore", true, TessarokGame::Difficulty::Hardcore, false, 0.25f},
        {"Insane", true, TessarokGame::Difficulty::Insane, false, 0.25f},
        {"a mutant keeps the content's value", true, TessarokGame::Difficulty::Hardcore, true, 0.8f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GlobalData::Difficulty = c.difficulty;
        makeZombie = [&c](GameObject& root) -> Enemy&
        {
            Enemy& zombie = c.mutant ? root.AddComponent<BruteLike>() : root.AddComponent<Enemy>();
            zombie.slowFactor = 0.8f;
            return zombie;
        };
        if (c.gameMode)
            Active().CreateObject("Mode").AddComponent<IdleMode>();
        Arena({-8, 0, -12}, {8, 0, -12});
        Enemy& zombie = Spawn();
        Frames(2);
        ASSERT_FLOAT_EQ(zombie.slowFactor, c.expected);
        NavMeshAgent& agent = AgentOf(zombie);
        Zone(zombie, "Legs").TakeDamage(10, DamageType::BallisticPistol);
        EXPECT_FLOAT_EQ(agent.speed, Enemy::SlowDownSpeed);
        EXPECT_FLOAT_EQ(AnimatorOf(zombie).GetFloat("PlaySpeed"), 0.5f);
        EXPECT_EQ(AnimatorOf(zombie).GetCurrentStateName().rfind("Hit", 0), 0u);
        double start = Time::GameTime();
        while (agent.speed == Enemy::SlowDownSpeed && Time::GameTime() - start < 2)
            Frames(1);
        EXPECT_NEAR(Time::GameTime() - start, c.expected, 1.5 / 60);
        EXPECT_FLOAT_EQ(agent.speed, 2);
        EXPECT_FLOAT_EQ(AnimatorOf(zombie).GetFloat("PlaySpeed"), 1);
    }
}

TEST_F(EnemyTest, ShockwaveLengthensOnlyTheNextSlowDown)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    Enemy& zombie = Spawn();
    Frames(2);
    NavMeshAgent& agent = AgentOf(zombie);
    auto slowed = [&]
    {
        Zone(zombie, "Legs").TakeDamage(1, DamageType::Explosives);
        double start = Time::GameTime();
        while (agent.speed == Enemy::SlowDownSpeed && Time::GameTime() - start < 2)
            Frames(1);
        return Time::GameTime() - start;
    };
    zombie.additionalSlowDownSpeed = 0.3f;
    EXPECT_NEAR(slowed(), 1.3 * 0.5, 1.5 / 60);
    EXPECT_EQ(zombie.additionalSlowDownSpeed, 0);
    EXPECT_NEAR(slowed(), 0.5, 1.5 / 60);
}

TEST_F(EnemyTest, AStunHoldsItAndASecondStunRestartsTheTime)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    Enemy& zombie = Spawn();
    Seconds(1);
    NavMeshAgent& agent = AgentOf(zombie);
    Animator& animator = AnimatorOf(zombie);
    zombie.Stun(2);
    EXPECT_TRUE(zombie.Stunned());
    EXPECT_EQ(agent.speed, 0);
    EXPECT_EQ(animator.GetLayerWeight(1), 0);
    EXPECT_TRUE(animator.GetBool("Stunned"));
    EXPECT_EQ(animator.GetCurrentStateName().rfind("Stunned", 0), 0u);
    Seconds(1);
    zombie.Stun(2);
    Seconds(1.5);
    // A hit while stunned plays its reaction but does not slow: the agent stays at 0.
    Zone(zombie, "Legs").TakeDamage(1, DamageType::BallisticPistol);
    EXPECT_EQ(agent.speed, 0);
    EXPECT_EQ(animator.GetCurrentStateName().rfind("Hit", 0), 0u);
    const glm::vec3 held = zombie.GetTransform().Position();
    Seconds(0.4); // 1.9 s after the second stun, 2.9 s after the first
    EXPECT_TRUE(zombie.Stunned());
    EXPECT_LT(Flat(zombie.GetTransform().Position(), held), 0.01f);
    Seconds(0.2);
    EXPECT_FALSE(zombie.Stunned());
    EXPECT_FLOAT_EQ(agent.speed, 2);
    EXPECT_EQ(animator.GetLayerWeight(1), 1);
    EXPECT_FALSE(animator.GetBool("Stunned"));
    Seconds(0.5);
    EXPECT_GT(Flat(zombie.GetTransform().Position(), held), 0.3f);
}

TEST_F(EnemyTest, TranquilizedItIsSlowWeakAndTakesMoreDamage)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    Strikes();
    Enemy& zombie = Spawn();
    Frames(1);
    Health& root = *zombie.MainHealth();
    root.damageFactor.BallisticSniperRifle = 2;
    NavMeshAgent& agent = AgentOf(zombie);
    Seconds(1);
    AnimatorOf(zombie).SetBool("IsRunning", true);
    zombie.Tranquilize(GameSettings::TranquilizerDuration);
    const double tranquilized = Time::GameTime();
    EXPECT_TRUE(zombie.Tranquilized());
    EXPECT_FLOAT_EQ(agent.speed, 0.5f);
    EXPECT_FALSE(AnimatorOf(zombie).GetBool("IsRunning"));
    // Head zone 3, sniper factor 2, hook 1.5: 10 becomes 90.
    Zone(zombie, "Head").TakeDamage(10, DamageType::BallisticSniperRifle);
    EXPECT_FLOAT_EQ(root.Value(), 10);
    EXPECT_FLOAT_EQ(agent.speed, 0.5f); // and the hit does not slow it
    root.SetValue(100);

    // Put the target in front of it: it strikes for half of 15.
    const glm::vec3 front = zombie.GetTransform().Position() + zombie.GetTransform().Forward() * 1.5f;
    m_Target->GetTransform().SetPosition(front);
    Seconds(0.5);
    ASSERT_EQ(m_Strikes.size(), 1u);
    EXPECT_FLOAT_EQ(m_Target->Value(), 1000 - 7.5f);

    Seconds(15.1 - (Time::GameTime() - tranquilized));
    EXPECT_FALSE(zombie.Tranquilized());
    Zone(zombie, "Head").TakeDamage(10, DamageType::BallisticSniperRifle);
    EXPECT_FLOAT_EQ(root.Value(), 100 - 60);
}

TEST_F(EnemyTest, HeadShotsGoThroughTheHeadZoneOutsideTheTorso)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    m_Spawner->player = nullptr; // it stands still
    Enemy& zombie = Spawn();
    Steps(2);
    Health& root = *zombie.MainHealth();
    root.damageFactor.BallisticSniperRifle = 2;
    const glm::vec3 at = zombie.GetTransform().Position();
    auto shoot = [&](float height)
    {
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({at.x - 5, height, at.z}, {1, 0, 0}, hit, 10));
        hit.collider->Owner().GetComponent<Health>()->TakeDamage(10, DamageType::BallisticSniperRifle);
        return hit.collider->Owner().Name();
    };
    EXPECT_EQ(shoot(1.1f), zombie.Owner().Name()); // the torso, the root: 10 × 2
    EXPECT_FLOAT_EQ(root.Value(), 80);
    EXPECT_EQ(shoot(0.3f), "Legs"); // 10 × 0.75 × 2
    EXPECT_FLOAT_EQ(root.Value(), 65);
    EXPECT_EQ(shoot(1.74f), "Head"); // 10 × 3 × 2
    EXPECT_FLOAT_EQ(root.Value(), 5);
    GameObject* headMesh = zombie.headMesh.Get();
    EXPECT_TRUE(headMesh->ActiveSelf());
    shoot(1.74f);
    EXPECT_TRUE(root.isDead);
    EXPECT_FALSE(headMesh->ActiveSelf()); // the killing hit took the head off
}

TEST_F(EnemyTest, DeathRaisesOnceReturnsAfterThreeSecondsAndComesBackWhole)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    m_Spawner->player = nullptr; // nothing to strike, so the ramp is not held back
    Enemy& zombie = Spawn();
    int deaths = 0;
    zombie.OnDead().AddListener([&](Enemy&) { ++deaths; });
    Seconds(21); // one step of the speed ramp: 2.5
    ASSERT_FLOAT_EQ(zombie.CurrentSpeed(), 2.5f);
    Zone(zombie, "Head").TakeDamage(100, DamageType::BallisticPistol);
    Zone(zombie, "Legs").TakeDamage(100, DamageType::BallisticPistol);
    EXPECT_EQ(deaths, 0); // at its next frame
    Frames(1);
    const double died = Time::GameTime();
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(zombie.Dead());
    EXPECT_EQ(AnimatorOf(zombie).GetCurrentStateName().rfind("Death", 0), 0u);
    EXPECT_EQ(AnimatorOf(zombie).GetLayerWeight(1), 0);
    EXPECT_FALSE(AgentOf(zombie).Enabled());
    for (Collider* collider : zombie.Colliders())
        EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(m_Spawner->zombies.empty());
    zombie.Stun(1); // nothing when dead
    EXPECT_FALSE(zombie.Stunned());
    Seconds(2.9 - (Time::GameTime() - died));
    EXPECT_TRUE(zombie.Owner().ActiveSelf());
    EXPECT_EQ(Notes("Fallen"), 1); // the death clip's end, once
    Seconds(0.2);
    EXPECT_FALSE(zombie.Owner().ActiveSelf());
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Notes("Fallen"), 1);

    // The spawner takes it again: whole, with its new values and last life's speed.
    m_Spawner->zombieHP = 140;
    PoolManager& pools = *PoolManager::Instance();
    GameObject* again = nullptr;
    for (int tries = 0; tries < 100 && again != &zombie.Owner(); ++tries)
    {
        if (again)
            pools.Return(*again);
        again = &m_Spawner->SpawnRandomZombie(0);
    }
    ASSERT_EQ(again, &zombie.Owner());
    EXPECT_FALSE(zombie.Dead());
    EXPECT_TRUE(zombie.headMesh->ActiveSelf());
    EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), 140);
    EXPECT_FALSE(zombie.MainHealth()->isDead);
    for (Collider* collider : zombie.Colliders())
        EXPECT_TRUE(collider->Enabled());
    EXPECT_FLOAT_EQ(AgentOf(zombie).speed, 2.5f);
    Frames(1);
    Zone(zombie, "Legs").TakeDamage(10, DamageType::BallisticPistol);
    EXPECT_FLOAT_EQ(AgentOf(zombie).speed, Enemy::SlowDownSpeed); // it listens to its hits again
    Zone(zombie, "Head").TakeDamage(100, DamageType::BallisticPistol);
    Frames(1);
    EXPECT_EQ(deaths, 2);
}

TEST_F(EnemyTest, SpeedRampStepsEveryTwentySecondsUpToTheLimit)
{
    // A target off the mesh: it chases nothing it can reach and never strikes.
    BuildLevel();
    Pools();
    Point({-5, 0, -12}, SpawnType::Normal);
    m_Target = &Target({0, 0, 35});
    m_Spawner = &Spawner(m_Target);
    m_Spawner->zombieSpeed = 2.2f;
    Frames(1);
    Enemy& zombie = Spawn();
    NavMeshAgent& agent = AgentOf(zombie);
    Animator& animator = AnimatorOf(zombie);
    struct Sample
    {
        double at;
        float speed;
        bool running;
    };
    // Base 2.2 and limit 5 end at 5.2; the gait runs from 4 on.
    for (Sample s : {Sample{19.9, 2.2f, false}, Sample{20.1, 2.7f, false}, Sample{79.9, 3.7f, false},
                     Sample{80.1, 4.2f, true}, Sample{120.1, 5.2f, true}, Sample{200, 5.2f, true}})
    {
        SCOPED_TRACE(s.at);
        Seconds(s.at - Time::GameTime() + 1.0 / 60);
        EXPECT_NEAR(agent.speed, s.speed, 1e-4);
        EXPECT_EQ(animator.GetBool("IsRunning"), s.running);
    }
}

TEST_F(EnemyTest, AHitThatCannotSlowLeavesTheMarkSoTheRampWaits)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    m_Spawner->player = nullptr; // nothing to strike, so the ramp is not held back
    Enemy& zombie = Spawn();
    NavMeshAgent& agent = AgentOf(zombie);
    Seconds(1);
    zombie.Tranquilize(1);
    Zone(zombie, "Legs").TakeDamage(1, DamageType::BallisticPistol);
    Seconds(19.5); // the first ramp step adds nothing
    EXPECT_FLOAT_EQ(agent.speed, 2);
    Zone(zombie, "Legs").TakeDamage(1, DamageType::BallisticPistol);
    Seconds(20); // this slow-down completed and cleared the mark
    EXPECT_FLOAT_EQ(agent.speed, 2.5f);
}

TEST_F(EnemyTest, ThePlayersDeathEndsTheChase)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    Enemy& zombie = Spawn();
    Seconds(1);
    m_Target->Kill();
    Frames(1);
    EXPECT_EQ(zombie.Target(), nullptr);
    Seconds(25);
    EXPECT_FLOAT_EQ(AgentOf(zombie).speed, 2); // the ramp stopped
}

TEST_F(EnemyTest, ScavengerDropsAnAmmoBoxThatPopsUp)
{
    struct Case
    {
        int level;
        int fewest, most; // boxes from 100 deaths
    };
    // L × 2 %: none at 0, about 10 at level 5, every time at 50.
    for (Case c : {Case{0, 0, 0}, Case{5, 3, 20}, Case{50, 100, 100}})
    {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        PlayerDataManager::SavedData().GetActiveSkillGroup().Scavenger = c.level;
        Arena({-8, 0, -12}, {8, 0, -12});
        m_Spawner->player = nullptr;
        for (int i = 0; i < 100; ++i)
        {
            Enemy& zombie = Spawn();
            Frames(1);
            zombie.MainHealth()->Kill();
            Frames(1);
            if (c.level == 50 && i == 0)
            {
                // The box comes at the zombie's feet and is thrown up.
                GameObject& box = *PoolManager::Instance()->GetPoolGroup("AmmoBox")->objectList[0];
                const glm::vec3 at = box.GetTransform().Position();
                EXPECT_LT(Flat(at, zombie.GetTransform().Position()), 1e-3f);
                Steps(5);
                EXPECT_GT(box.GetTransform().Position().y, at.y + 0.3f);
            }
        }
        int boxes = 0;
        for (auto& box : PoolManager::Instance()->GetPoolGroup("AmmoBox")->objectList)
            boxes += box->ActiveSelf() ? 1 : 0;
        EXPECT_GE(boxes, c.fewest);
        EXPECT_LE(boxes, c.most);
    }
}

TEST_F(EnemyTest, SlowFactorOfAnUnknownDifficultyIsAnError)
{
    EXPECT_FLOAT_EQ(Enemy::GetSlowFactor(TessarokGame::Difficulty::Standard), 0.5f);
    try
    {
        Enemy::GetSlowFactor(static_cast<TessarokGame::Difficulty>(7));
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "Invalid Difficulty: 7");
    }
}

TEST_F(EnemyTest, ACrowdStopsAroundThePlayerWithoutStackingAndEveryOneStrikes)
{
    BuildLevel();
    Pools();
    Point({-10, 0, -12}, SpawnType::Normal, 90);
    Point({10, 0, -16}, SpawnType::Normal, -90);
    const glm::vec3 goal{0, 1, -14};
    m_Target = &Target(goal);
    m_Spawner = &Spawner(m_Target);
    Frames(1);
    std::vector<Enemy*> crowd;
    for (int i = 0; i < 6; ++i)
    {
        crowd.push_back(m_Spawner->SpawnRandomZombie(i % 2).GetComponent<Enemy>());
        Seconds(0.5);
    }
    std::map<const Enemy*, int> strikes;
    for (Enemy* zombie : crowd)
        zombie->Owner().GetComponent<Animator>()->AddEventHandler("Swing",
                                                                  [&strikes, zombie] { ++strikes[zombie]; });
    Seconds(15);
    for (std::size_t i = 0; i < crowd.size(); ++i)
    {
        const glm::vec3 p = crowd[i]->GetTransform().Position();
        EXPECT_GT(Flat(p, goal), 1.2f) << i;
        EXPECT_LE(glm::distance(p, goal), 2.5f) << i;
        EXPECT_GE(strikes[crowd[i]], 1) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GT(Flat(p, crowd[j]->GetTransform().Position()), 0.6f) << i << " and " << j;
    }
}

TEST_F(EnemyTest, HandedBackWhileStunnedItComesBackFreeAndListensOnce)
{
    Arena({-8, 0, -12}, {8, 0, -12});
    Enemy& zombie = Spawn();
    Frames(1);
    Health& root = *zombie.MainHealth();
    EXPECT_EQ(root.OnHit().ListenerCount(), 1u);
    // Handed back without dying (a lift ride), in the middle of a stun.
    zombie.Stun(5);
    PoolManager& pools = *PoolManager::Instance();
    pools.Return(zombie.Owner());
    GameObject* again = nullptr;
    for (int tries = 0; tries < 100 && again != &zombie.Owner(); ++tries)
    {
        if (again)
            pools.Return(*again);
        again = &m_Spawner->SpawnRandomZombie(0);
    }
    ASSERT_EQ(again, &zombie.Owner());
    EXPECT_FALSE(zombie.Stunned());
    EXPECT_EQ(root.OnHit().ListenerCount(), 1u);
    const glm::vec3 start = zombie.GetTransform().Position();
    Seconds(1);
    EXPECT_GT(Flat(zombie.GetTransform().Position(), start), 1);

    // A stun that would end on the corpse does not lift the arms again.
    zombie.Stun(1);
    root.Kill();
    Seconds(1.5);
    EXPECT_TRUE(zombie.Dead());
    EXPECT_EQ(AnimatorOf(zombie).GetLayerWeight(1), 0);
}

// A zombie killed with its back to a wall falls forward, away from it: three of the four deaths
// go over backwards and would lay the body through the wall. In the open any of them may come.
TEST_F(EnemyTest, ABodyFallsWhereThereIsRoom)
{
    Arena({8, 0, 8}, {8, 0, -12});
    m_Spawner->player = nullptr;
    PoolManager& pools = *PoolManager::Instance();
    auto dieAt = [&](const glm::vec3& at)
    {
        Enemy& zombie = Spawn();
        AgentOf(zombie).Warp(at);
        zombie.GetTransform().SetEulerAngles({0, 90, 0}); // facing +x, the wall behind at x 0.5
        Frames(1);
        Zone(zombie, "Head").TakeDamage(1000, DamageType::BallisticPistol);
        Frames(1);
        std::string death = AnimatorOf(zombie).GetCurrentStateName();
        pools.Return(zombie.Owner());
        return death;
    };
    std::set<std::string> inTheOpen;
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ(dieAt({1.3f, 0, static_cast<float>(i) - 4}), "Death2") << "against the wall, " << i;
        inTheOpen.insert(dieAt({8, 0, 8}));
    }
    EXPECT_GE(inTheOpen.size(), 3u);
}
