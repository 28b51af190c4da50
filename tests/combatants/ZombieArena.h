#pragma once

#include "platform/physics/PhysicsFixture.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/GlobalData.h"
#include "foundation/PoolManager.h"
#include "match/EnemySpawner.h"
#include "match/KillReward.h"
#include "match/SpawnPoint.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "profile/PlayerDataManager.h"
#include "scenes/ZombieTemplates.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// A small flat arena: a 40 x 40 floor, a wall across the middle (x = 0, z from -5 to 5), a
/// baked navigation mesh, the zombie pools, a spawner with spawn points and a target with a
/// `Health` standing in for the player.
///
/// The test zombie is built by the game's own zombie assembly (`ZombieTemplates::Assemble`):
/// its object carries the root `Health` (100), the torso collider, the animator, the audio
/// source, the agent and the kill reward; the head (zone factor 3, which comes off at the
/// killing hit) and the legs (0.75) are child hit zones outside the torso. Its state machine has exactly the
/// states and parameters that the zombie asks for, with short clips; the attack clips fire "Swing" and the
/// death clips "Fallen", which the arena records with the animator's game time. The machine also
/// has the brute's trigger "RageTrigger" and bool "Rage".
class ZombieArena : public PhysicsTest
{
protected:
    static constexpr float kHeadFactor = 3;
    static constexpr float kLegFactor = 0.75f;

    struct AnimationNote
    {
        std::string event;
        std::string zombie;
        double time;
    };

    void SetUp() override
    {
        PhysicsTest::SetUp();
        engine::Random::Seed(7);
        GlobalData::Reset();
        PlayerData profile;
        profile.skills = PlayerDataManager::CreateInitialSkillGroups();
        PlayerDataManager::SetSavedData(profile);
        m_Controller = MakeController();
    }

    void TearDown() override
    {
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
        PhysicsTest::TearDown();
    }

    /// Floor, wall and the navigation mesh over them.
    void BuildLevel()
    {
        Ground();
        Box("Wall", {0, 1.5f, 0}, {1, 3, 10});
        ASSERT_TRUE(engine::NavMesh::Bake(engine::NavMesh::CollectSources()));
    }

    /// The player's stand-in: a `Health` of 1000 at chest height.
    Health& Target(const glm::vec3& at)
    {
        Eng().BeginBuild();
        auto& object = Active().CreateObject("Player");
        object.GetTransform().SetPosition(at);
        auto& health = object.AddComponent<Health>();
        health.SetMaxValue(1000);
        health.SetValue(1000);
        Eng().EndBuild();
        return health;
    }

    /// The player as the match builds it: its `Health` (1000) and capsule on one object whose
    /// place is the capsule's centre, and the `Player` that names it the player.
    Health& PlayerBody(const glm::vec3& at)
    {
        Eng().BeginBuild();
        auto& object = Active().CreateObject("Player");
        object.GetTransform().SetPosition(at);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        auto& health = object.AddComponent<Health>();
        health.SetMaxValue(1000);
        health.SetValue(1000);
        object.AddComponent<Player>();
        Eng().EndBuild();
        return health;
    }

    /// The pools of every zombie name (one copy each, growing by one), and an ammo box and a
    /// hand grenade that pop up.
    PoolManager& Pools(int size = 1)
    {
        auto& pools = Active().CreateObject("Pools").AddComponent<PoolManager>();
        for (const char* name : EnemySpawner::m_ZombieNames)
            pools.m_PoolGroups.push_back(Group(name, ZombiePrefab(name), size));
        for (const char* name : EnemySpawner::m_MutantZombieNames)
            pools.m_PoolGroups.push_back(Group(name, ZombiePrefab(name), size));
        pools.m_SceneOnlyPoolGroups.push_back(Group("AmmoBox", ItemPrefab("AmmoBox"), 1));
        pools.m_SceneOnlyPoolGroups.push_back(Group("AmmoHandGrenade", ItemPrefab("AmmoHandGrenade"), 1));
        return pools;
    }

    SpawnPoint& Point(const glm::vec3& at, SpawnType type, float yaw = 0)
    {
        Eng().BeginBuild();
        auto& object = Active().CreateObject(type == SpawnType::Normal ? "Spawn" : "MutantSpawn");
        object.GetTransform().SetPosition(at);
        object.GetTransform().SetEulerAngles({0, yaw, 0});
        auto& point = object.AddComponent<SpawnPoint>();
        point.spawnType = type;
        Eng().EndBuild();
        return point;
    }

    EnemySpawner& Spawner(Health* target)
    {
        auto& spawner = Active().CreateObject("Spawner").AddComponent<EnemySpawner>();
        if (target)
            spawner.player = &target->Owner();
        return spawner;
    }

    /// Level, pools, one Normal spawn point at `spawnAt` facing +x, the spawner and a target;
    /// one frame later everything has started.
    void Arena(const glm::vec3& spawnAt, const glm::vec3& targetAt)
    {
        BuildLevel();
        Pools();
        Point(spawnAt, SpawnType::Normal, 90);
        m_Target = &Target(targetAt);
        m_Spawner = &Spawner(m_Target);
        Frames(1);
    }

    Enemy& Spawn() { return *m_Spawner->SpawnRandomZombie(0).GetComponent<Enemy>(); }

    static Health& Zone(Enemy& zombie, const std::string& name)
    {
        return *zombie.GetTransform().FindDeep(name)->Owner().GetComponent<Health>();
    }
    static engine::Animator& AnimatorOf(Enemy& zombie)
    {
        return *zombie.Owner().GetComponent<engine::Animator>();
    }
    static engine::NavMeshAgent& AgentOf(Enemy& zombie)
    {
        return *zombie.Owner().GetComponent<engine::NavMeshAgent>();
    }
    static float Flat(const glm::vec3& a, const glm::vec3& b)
    {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
    int Notes(const std::string& event) const
    {
        int n = 0;
        for (const auto& note : notes)
            n += note.event == event ? 1 : 0;
        return n;
    }

    /// Puts the zombie component on a template's root; unset, a plain `Enemy`.
    std::function<Enemy&(engine::GameObject&)> makeZombie;
    Health* m_Target = nullptr;
    EnemySpawner* m_Spawner = nullptr;
    std::vector<AnimationNote> notes;

private:
    static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length, bool looping)
    {
        return std::make_shared<engine::AnimationClip>(name, length, looping);
    }

    static std::shared_ptr<engine::AnimatorController> MakeController()
    {
        auto controller = std::make_shared<engine::AnimatorController>("Zombie");
        controller->AddBool("IsRunning");
        controller->AddBool("Stunned");
        controller->AddFloat("PlaySpeed", 1);
        // The brute's rage.
        controller->AddTrigger("RageTrigger");
        controller->AddBool("Rage");
        auto& base = controller->AddLayer("Base");
        base.AddState("Walk", Clip("Walk", 1.2f, true)).SpeedParameter("PlaySpeed");
        base.AddState("Run", Clip("Run", 0.7f, true)).SpeedParameter("PlaySpeed");
        base.AddTransition("Walk", "Run").If("IsRunning").Duration(0.2f);
        base.AddTransition("Run", "Walk").IfNot("IsRunning").Duration(0.2f);
        for (const char* name : {"Attack1", "Attack2"})
        {
            auto clip = Clip(name, 0.6f, false);
            clip->AddEvent(0.25f, "Swing");
            base.AddState(name, clip);
            base.AddTransition(name, "Walk").ExitTime(1).Duration(0.1f);
        }
        for (const char* name : {"Hit1", "Hit2"})
        {
            base.AddState(name, Clip(name, 0.3f, false)).SpeedParameter("PlaySpeed");
            base.AddTransition(name, "Walk").ExitTime(1).Duration(0.1f);
        }
        base.AddState("StunnedLoop", Clip("StunnedLoop", 1, true));
        base.AddTransition("StunnedLoop", "Walk").IfNot("Stunned").Duration(0.25f);
        for (const char* name : {"Stunned1", "Stunned2"})
        {
            base.AddState(name, Clip(name, 0.5f, false));
            base.AddTransition(name, "StunnedLoop").ExitTime(1).Duration(0.1f);
        }
        for (const char* name : {"Death1", "Death2", "Death3", "Death4"})
        {
            auto clip = Clip(name, 1, false);
            clip->AddEvent(1, "Fallen");
            base.AddState(name, clip);
        }
        // Layer 1 holds the arms out while the zombie walks about.
        controller->AddLayer("Arms").AddState("ArmsForward", Clip("ArmsForward", 1, true));
        controller->Build();
        return controller;
    }

    static std::shared_ptr<PoolGroup> Group(const std::string& name, engine::Prefab prefab, int size)
    {
        auto group = std::make_shared<PoolGroup>();
        group->name = name;
        group->targetTemplate = std::move(prefab);
        group->defaultSize = size;
        group->extendSize = 1;
        return group;
    }

    /// Assembled as the game's templates are, with the arena's state machine, silent sounds
    /// and no figure.
    engine::Prefab ZombiePrefab(const std::string& name)
    {
        return {name,
                [this, name](engine::Scene& scene) -> engine::GameObject&
                {
                    ZombieTemplates::Parts parts;
                    parts.name = name;
                    parts.controller = m_Controller;
                    parts.headFactor = kHeadFactor;
                    parts.limbFactor = kLegFactor;
                    parts.attackSound = Silence("ZombieAttack");
                    parts.deadSound = Silence("ZombieDeath");
                    parts.makeZombie = makeZombie;
                    auto& root = ZombieTemplates::Assemble(scene, parts);
                    auto& animator = *root.GetComponent<engine::Animator>();
                    for (const char* event : {"Swing", "Fallen"})
                        animator.AddEventHandler(
                            event,
                            [this, event, &root] {
                                notes.push_back({event, root.Name(), engine::Time::GameTime()});
                            });
                    return root;
                }};
    }

    static engine::Prefab ItemPrefab(const std::string& name)
    {
        return {name,
                [name](engine::Scene& scene) -> engine::GameObject&
                {
                    auto& item = scene.CreateObject(name);
                    item.AddComponent<engine::BoxCollider>().size = glm::vec3(0.3f);
                    item.AddComponent<engine::Rigidbody>();
                    return item;
                }};
    }

    static engine::AudioClipPtr Silence(const std::string& name)
    {
        return engine::AudioClip::Create(name, 1, 22050, std::vector<float>(441, 0.0f));
    }

    std::shared_ptr<engine::AnimatorController> m_Controller;
};
