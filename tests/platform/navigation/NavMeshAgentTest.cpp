#include "platform/physics/PhysicsFixture.h"

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace
{
class NavigationTest : public PhysicsTest
{
protected:
    void Bake() { ASSERT_TRUE(NavMesh::Bake(NavMesh::CollectSources())); }

    NavMeshAgent& Agent(const std::string& name, const glm::vec3& at, float speed = 3.5f)
    {
        return Make<NavMeshAgent>(name, at,
                                  [&](NavMeshAgent& a)
                                  {
                                      a.speed = speed;
                                      a.acceleration = 20;
                                  });
    }

    static float Flat(const glm::vec3& a, const glm::vec3& b)
    {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
};

struct TriggerLog : Component
{
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& c) override { events.push_back("enter " + c.Owner().Name()); }
    void OnTriggerExit(Collider& c) override { events.push_back("exit " + c.Owner().Name()); }
};
} // namespace

TEST_F(NavigationTest, SolidBoxesAreBakedWithoutAnInside)
{
    Ground();
    Box("Block", {0, 1.5f, 0}, {4, 3, 4}); // taller than an agent, so its inside could pass for floor
    Bake();

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({6, 0.5f, 6}, hit, 1));
    EXPECT_NEAR(hit.position.y, 0, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.2f, 0}, hit, 1));   // inside the block
    ASSERT_TRUE(NavMesh::SamplePosition({0, 3.3f, 0}, hit, 0.5f)); // its top is floor
    EXPECT_NEAR(hit.position.y, 3, 0.15f);

    // The floor stops an agent's radius (0.5) from the block's face at x = 2, rounded up to
    // whole 0.2 cells (0.6) and give or take the outline's simplification (1.3 cells).
    ASSERT_TRUE(NavMesh::FindClosestEdge({3.5f, 0, 0}, hit));
    EXPECT_GE(hit.position.x, 2.45f);
    EXPECT_LE(hit.position.x, 2.9f);
    EXPECT_NEAR(hit.distance, 3.5f - hit.position.x, 0.05f);
    EXPECT_NEAR(hit.normal.x, 1, 0.05f);
}

TEST_F(NavigationTest, AgentGoesAroundAWallToItsGoal)
{
    Ground();
    Box("Wall", {0, 1.5f, 0}, {1, 3, 16});
    Bake();

    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Round an end of the wall: at least 2 x sqrt(5.5² + 8.5²) = 20.2 instead of 10.
    EXPECT_GT(path.Length(), 19.5f);
    EXPECT_LT(path.Length(), 23);

    auto& agent = Agent("Zombie", {-5, 0, 0}, 4);
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    float nearestToWall = 100;
    for (int i = 0; i < 400; ++i)
    {
        Steps(1);
        glm::vec3 p = agent.GetTransform().Position();
        if (std::abs(p.z) < 8)
            nearestToWall = std::min(nearestToWall, std::abs(p.x));
    }
    glm::vec3 p = agent.GetTransform().Position();
    EXPECT_LT(Flat(p, {5, 0, 5 * 0}), 0.3f);
    EXPECT_NEAR(p.y, 0, 0.15f);
    EXPECT_GT(nearestToWall, 0.9f); // half the wall (0.5) plus its radius, less a little
    EXPECT_LT(glm::length(agent.Velocity()), 0.05f);
    EXPECT_LT(agent.RemainingDistance(), 0.3f);
    // It turned toward where it went: last heading about +x (from the far end of the wall).
    EXPECT_GT(std::abs(agent.GetTransform().Forward().x) + std::abs(agent.GetTransform().Forward().z), 0.9f);
}

TEST_F(NavigationTest, AgentsStopShortAndDoNotStack)
{
    Ground();
    Bake();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 8; ++i)
    {
        auto& a = Agent("Zombie" + std::to_string(i), {-8 + 0.1f * i, 0, -3 + 0.8f * i}, 3);
        a.stoppingDistance = 2.5f;
        agents.push_back(&a);
    }
    for (auto* a : agents)
        a->SetDestination({6, 0, 0});
    Steps(600);
    float nearest = 100;
    for (std::size_t i = 0; i < agents.size(); ++i)
    {
        glm::vec3 p = agents[i]->GetTransform().Position();
        nearest = std::min(nearest, Flat(p, {6, 0, 0}));
        EXPECT_GE(Flat(p, {6, 0, 0}), 2.2f) << i;
        // Those that came as near as asked stand; the rest may still push behind them.
        if (Flat(p, {6, 0, 0}) < 2.7f)
        {
            EXPECT_LT(glm::length(agents[i]->Velocity()), 0.5f) << i;
        }
        for (std::size_t j = i + 1; j < agents.size(); ++j)
            EXPECT_GE(Flat(p, agents[j]->GetTransform().Position()), 0.85f) << i << " " << j;
    }
    EXPECT_LT(nearest, 2.8f);
}

TEST_F(NavigationTest, CarvingObstacleBlocksUntilItFalls)
{
    Ground();
    // A wall across the whole floor (40 wide) with a door 2 wide in the middle.
    Box("WallA", {0, 1.5f, -10.5f}, {1, 3, 19});
    Box("WallB", {0, 1.5f, 10.5f}, {1, 3, 19});
    Bake();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);

    auto& barrier = Make<NavMeshObstacle>("Barrier", {0, 1, 0},
                                          [](NavMeshObstacle& o) {
                                              o.size = {1.2f, 2, 3};
                                          });
    Steps(1);
    EXPECT_TRUE(barrier.IsCarving());
    NavMeshHit probe;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, probe, 0.3f));
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);

    auto& agent = Agent("Zombie", {-5, 0, 0}, 4);
    agent.SetDestination({5, 0, 0});
    Steps(300);
    EXPECT_LT(agent.GetTransform().Position().x, -0.5f);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);

    Destroy(barrier.Owner());
    Steps(2);
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    agent.SetDestination({5, 0, 0});
    Steps(300);
    EXPECT_LT(Flat(agent.GetTransform().Position(), {5, 0, 0}), 0.3f);
}

TEST_F(NavigationTest, TriggerFiresForAZoneThatAnAgentMoves)
{
    Ground();
    Bake();
    auto& entry = Box("Entry", {0, 1, 0}, {2, 2, 6});
    entry.isTrigger = true;
    auto& log = entry.Owner().AddComponent<TriggerLog>();

    auto& agent = Agent("Zombie", {-5, 0, 0}, 5);
    auto& torso = Box("Torso", {-5, 1, 0}, {0.5f, 0.8f, 0.3f}, &agent.GetTransform());
    torso.queryOnly = true;
    torso.Owner().SetTag("Enemy");
    agent.SetDestination({5, 0, 0});
    Steps(200);
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter Torso", "exit Torso"}));
    EXPECT_NEAR(torso.GetTransform().Position().x, 5, 0.3f);
}

TEST_F(NavigationTest, SwitchedOffAgentLeavesTheCrowd)
{
    Ground();
    Bake();
    auto& standing = Agent("Standing", {0, 0, 0});
    auto& walker = Agent("Walker", {-5, 0, 0});
    auto closestPass = [&]
    {
        walker.Warp({-5, 0, 0});
        walker.SetDestination({5, 0, 0});
        float closest = 100;
        for (int i = 0; i < 250; ++i)
        {
            Steps(1);
            closest = std::min(closest, Flat(walker.GetTransform().Position(), {0, 0, 0}));
        }
        return closest;
    };
    EXPECT_GT(closestPass(), 0.7f); // steers round the one standing there

    standing.SetEnabled(false);
    EXPECT_FALSE(standing.IsOnNavMesh());
    EXPECT_FALSE(standing.SetDestination({3, 0, 3}));
    EXPECT_LT(closestPass(), 0.2f); // straight through where it was

    // Back on, it joins the crowd where its transform is.
    standing.GetTransform().SetPosition({2, 0, 2});
    standing.SetEnabled(true);
    EXPECT_TRUE(standing.IsOnNavMesh());
    EXPECT_LT(Flat(standing.NextPosition(), {2, 0, 2}), 0.05f);
}

TEST_F(NavigationTest, StoppedAgentsAndPositionUpdatesOff)
{
    Ground();
    Bake();
    auto& agent = Agent("Zombie", {0, 0, 0}, 2);
    agent.SetDestination({8, 0, 0});
    Steps(50);
    float x = agent.GetTransform().Position().x;
    EXPECT_NEAR(x, 2, 0.3f); // 2 units per second, less the speeding up
    // Speed and velocity zeroed, as a zombie does at its strike.
    agent.SetVelocity({0, 0, 0});
    agent.speed = 0;
    Steps(10);
    EXPECT_NEAR(agent.GetTransform().Position().x, x, 1e-3f);
    agent.speed = 2;
    agent.SetStopped(true);
    Steps(20);
    EXPECT_LT(agent.GetTransform().Position().x, x + 0.3f);
    EXPECT_TRUE(agent.HasPath());
    agent.SetStopped(false);

    // With position updates off the crowd moves on but the transform stays.
    agent.updatePosition = false;
    glm::vec3 held = agent.GetTransform().Position();
    Steps(50);
    EXPECT_EQ(agent.GetTransform().Position(), held);
    EXPECT_GT(agent.NextPosition().x, held.x + 1);
}

TEST(NavigationRestartTest, StaticResetLetsTheEngineStartAgain)
{
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        Engine engine;
        EXPECT_FALSE(NavMesh::IsBaked());
        engine.BeginBuild();
        auto& ground = engine.ActiveScene().CreateObject("Ground");
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>().size = {10, 1, 10};
        auto& agentObject = engine.ActiveScene().CreateObject("Agent");
        auto& agent = agentObject.AddComponent<NavMeshAgent>();
        engine.EndBuild();
        EXPECT_FALSE(agent.IsOnNavMesh());
        ASSERT_TRUE(NavMesh::Bake(NavMesh::CollectSources()));
        EXPECT_TRUE(agent.IsOnNavMesh()); // placed when the mesh came
        agent.SetDestination({3, 0, 0});
        for (int i = 0; i < 100; ++i)
            engine.Frame(0.02f);
        EXPECT_NEAR(agentObject.GetTransform().Position().x, 3, 0.3f);
    }
}

// Chasers close to their target but behind a long wall, among pillars that cut the mesh into
// many pieces, while the target shuffles about (a player a few metres away on the other side):
// re-aimed every tenth of a second, they keep the way round that they found and get there,
// instead of pressing against the wall on a fresh, cut-short path each time.
TEST_F(NavigationTest, ChasersReAimedOftenNearTheirTargetStillGoRoundTheWall)
{
    Ground();
    Box("Wall", {3, 1.5f, 0}, {0.6f, 3, 36});
    for (float x = -14; x <= 14; x += 1.6f)
        for (float z = -19; z <= 19; z += 1.6f)
            if (std::abs(x - 3) > 1.2f && std::abs(z) > 1.2f)
                Box("Pillar", {x, 1.5f, z}, {0.3f, 3, 0.3f});
    Bake();

    NavMeshPath way;
    ASSERT_TRUE(NavMesh::CalculatePath({-1.5f, 0, 0}, {7, 0, 0}, way));
    ASSERT_EQ(way.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(way.Length(), 36) << "round an end of the wall";
    std::vector<NavMeshAgent*> agents;
    for (int k = 0; k < 8; ++k)
    {
        agents.push_back(&Agent("Zombie", {-1.5f, 0, -0.9f + 0.25f * static_cast<float>(k)}, 4));
        ASSERT_TRUE(agents.back()->IsOnNavMesh());
    }
    const glm::vec3 target{7, 0, 0};
    std::vector<float> nearest(agents.size(), 100);
    std::vector<bool> over(agents.size(), false);
    for (int i = 0; i < 60 * 30; ++i)
    {
        if (i % 6 == 0)
            for (NavMeshAgent* agent : agents)
            {
                const float t = static_cast<float>(i);
                ASSERT_TRUE(agent->SetDestination(
                    target + glm::vec3(0.4f * std::sin(0.7f * t), 0, 0.4f * std::cos(0.3f * t))));
            }
        Steps(1);
        for (std::size_t k = 0; k < agents.size(); ++k)
        {
            const glm::vec3 p = agents[k]->GetTransform().Position();
            nearest[k] = std::min(nearest[k], Flat(p, target));
            over[k] = over[k] || (p.x > 4 && std::abs(p.z) < 6);
        }
    }
    for (std::size_t k = 0; k < agents.size(); ++k)
    {
        EXPECT_TRUE(over[k]) << "chaser " << k << " came round to the target's side";
        EXPECT_LT(nearest[k], 3.5f) << "chaser " << k << " closed in (the others stand round the target)";
    }
}
