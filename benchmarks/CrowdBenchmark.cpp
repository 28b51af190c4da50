// A chasing crowd on a 100 x 100 floor with pillars: each agent carries six query-only hit
// zones (head, torso, two arms, two legs, the head and limbs outside the torso), as zombies do.
// One iteration of the world benchmarks is one physics step without the engine's script
// dispatch: the crowd moves, the zones follow their transforms, the simulated world steps and
// triggers are tested. The frame benchmark runs whole engine frames of one step each.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace
{
struct Arena
{
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    std::vector<NavMeshAgent*> agents;
    std::vector<glm::vec3> spawns;
    int steps = 0;
    /// Steps of one chase: from the spawn ring until most have gathered round the target.
    static constexpr int kChase = 600;

    explicit Arena(int count, bool zones)
    {
        Scene& scene = engine->ActiveScene();
        engine->BeginBuild();
        auto& ground = scene.CreateObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {100, 1, 100};
        for (int i = 0; i < 24; ++i)
        {
            auto& pillar = scene.CreateObject("Pillar");
            float a = i * 0.9f;
            pillar.GetTransform().SetPosition({std::cos(a) * (12 + i), 1.5f, std::sin(a) * (12 + i)});
            pillar.AddComponent<BoxCollider>().size = {2, 3, 2};
        }
        auto& entry = scene.CreateObject("Entry");
        entry.GetTransform().SetPosition({0, 1, 20});
        auto& trigger = entry.AddComponent<BoxCollider>();
        trigger.size = {6, 2, 6};
        trigger.isTrigger = true;
        engine->EndBuild();
        NavMesh::Bake(NavMesh::CollectSources());

        engine->BeginBuild();
        for (int i = 0; i < count; ++i)
        {
            auto& zombie = scene.CreateObject("Zombie");
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            float r = 40 - static_cast<float>(i % 5) * 1.5f;
            zombie.GetTransform().SetPosition({std::cos(a) * r, 0, std::sin(a) * r});
            spawns.push_back(zombie.GetTransform().Position());
            auto& agent = zombie.AddComponent<NavMeshAgent>();
            agent.speed = 3;
            agent.stoppingDistance = 2.5f;
            agents.push_back(&agent);
            if (!zones)
                continue;
            auto zone = [&](const char* name, glm::vec3 at) -> GameObject&
            {
                auto& part = scene.CreateObject(name, &zombie.GetTransform());
                part.GetTransform().SetLocalPosition(at);
                part.SetTag("Enemy");
                return part;
            };
            auto& torso = zone("Torso", {0, 1.2f, 0}).AddComponent<BoxCollider>();
            torso.size = {0.5f, 0.6f, 0.3f};
            torso.queryOnly = true;
            auto& head = zone("Head", {0, 1.7f, 0}).AddComponent<SphereCollider>();
            head.radius = 0.15f;
            head.queryOnly = true;
            for (float side : {-1.0f, 1.0f})
            {
                auto& arm = zone("Arm", {side * 0.35f, 1.2f, 0}).AddComponent<CapsuleCollider>();
                arm.radius = 0.08f;
                arm.height = 0.6f;
                arm.queryOnly = true;
                auto& leg = zone("Leg", {side * 0.13f, 0.45f, 0}).AddComponent<CapsuleCollider>();
                leg.radius = 0.1f;
                leg.height = 0.9f;
                leg.queryOnly = true;
            }
        }
        engine->EndBuild();
    }

    /// Back to the spawn ring, so that every measured step belongs to the same kind of chase.
    void Restart()
    {
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->Warp(spawns[i]);
        steps = 0;
    }

    enum class Mode
    {
        CrowdOnly,
        World,
        Frame
    };

    /// The chased point circles the middle; the crowd re-aims at it twice a second.
    void Step(Mode mode)
    {
        if (steps % 25 == 0)
        {
            float t = static_cast<float>(steps) * 0.02f;
            glm::vec3 target(std::cos(t * 0.2f) * 8, 0, std::sin(t * 0.2f) * 8);
            for (auto* agent : agents)
                agent->SetDestination(target);
        }
        switch (mode)
        {
        case Mode::CrowdOnly:
            NavigationWorld::Get().Step();
            break;
        case Mode::World:
            PhysicsWorld::Get().Step();
            PhysicsWorld::Get().DispatchEvents();
            break;
        case Mode::Frame:
            engine->Frame(0.02f);
            break;
        }
        ++steps;
    }
};

void Run(benchmark::State& state, bool zones, Arena::Mode mode)
{
    Arena arena(static_cast<int>(state.range(0)), zones);
    for (auto _ : state)
    {
        if (arena.steps == Arena::kChase)
        {
            state.PauseTiming();
            arena.Restart();
            state.ResumeTiming();
        }
        arena.Step(mode);
    }
    state.counters["colliders"] = static_cast<double>(PhysicsWorld::Get().ColliderCount());
}

/// The crowd alone: steering, moving and writing the agents' transforms.
void BM_Crowd(benchmark::State& state)
{
    Run(state, false, Arena::Mode::CrowdOnly);
}
/// The crowd and the physics step with six query-only hit zones per agent.
void BM_CrowdWithHitZones(benchmark::State& state)
{
    Run(state, true, Arena::Mode::World);
}
/// Whole engine frames (script dispatch over every component included).
void BM_EngineFrameWithCrowd(benchmark::State& state)
{
    Run(state, true, Arena::Mode::Frame);
}

/// A shot through the crowd: every hit along 60 units, nearest first.
void BM_RaycastAllThroughCrowd(benchmark::State& state)
{
    Arena arena(static_cast<int>(state.range(0)), true);
    for (int step = 0; step < 300; ++step)
        arena.Step(Arena::Mode::Frame);
    int i = 0;
    for (auto _ : state)
    {
        float a = static_cast<float>(i++) * 0.37f;
        auto hits = Physics::RaycastAll({0, 1.3f, 0}, {std::cos(a), 0, std::sin(a)}, 60,
                                        LayerMask::kEverything, QueryTriggerInteraction::UseGlobal, true);
        benchmark::DoNotOptimize(hits.data());
    }
}
} // namespace

BENCHMARK(BM_Crowd)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_CrowdWithHitZones)->Arg(30)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_EngineFrameWithCrowd)->Arg(300)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_RaycastAllThroughCrowd)->Arg(300)->Unit(benchmark::kMicrosecond);
