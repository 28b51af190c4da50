#include "WorldFixture.h"

#include "match/EnemySpawner.h"
#include "match/SpawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"

using namespace engine;

/// The island's spawn points lie where a survival match needs them, and every one of them is
/// joined to the player start by the navigation mesh; so are the ammunition places.
TEST_F(WorldTest, EverySpawnPointOfTheIslandReachesThePlayerStart)
{
    const MapLayout layout = Island();
    int normal = 0, mutant = 0;
    for (SpawnPoint* point : Active().FindObjectsOfType<SpawnPoint>())
    {
        (point->spawnType == SpawnType::Normal ? normal : mutant) += 1;
        const glm::vec3 from = point->GetTransform().Position();
        SCOPED_TRACE(testing::Message() << "spawn point at " << from.x << ", " << from.z);
        // Out at the edge, in the surf, well away from the clearing.
        EXPECT_GT(Flat(from, layout.playerStart), 35);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(from, layout.playerStart, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        ASSERT_FALSE(path.corners.empty());
        EXPECT_LT(Flat(path.corners.back(), layout.playerStart), 0.5f);
    }
    EXPECT_GE(normal, 8);
    EXPECT_GE(mutant, 2);
    ASSERT_FALSE(layout.pickupPlaces.empty());
    for (const glm::vec3& place : layout.pickupPlaces)
    {
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(place, layout.playerStart, path) &&
                    path.status == NavMeshPathStatus::PathComplete)
            << place.x << ", " << place.z;
    }
}

/// In every mode the dead can walk into each hut after a player who hides there: the doorway
/// is wide enough for the navigation mesh to pass, whatever else the mode builds round it (at
/// the old width it closed in one mode's bake and not another's).
class IslandHutTest : public WorldTest, public ::testing::WithParamInterface<MatchMode>
{
};

TEST_P(IslandHutTest, TheDeadFollowThePlayerIntoEveryHut)
{
    Eng().BeginBuild();
    BuildIslandMap(Active(), GetParam());
    Eng().EndBuild();
    int huts = 0;
    for (GameObject* object : Active().RootObjects())
    {
        if (object->Name() != "HutCot")
            continue;
        ++huts;
        // The cot stands in the back corner; the middle of the floor is open.
        const Transform& cot = object->GetTransform();
        const glm::vec3 inside =
            cot.Position() - cot.Rotation() * glm::vec3(1.45f, 0.5f, -1.2f) + glm::vec3(0, 0.2f, 0);
        const glm::vec3 outside = inside + glm::normalize(glm::vec3(-inside.x, 0, -inside.z)) * 4.5f;
        NavMeshHit in, out;
        ASSERT_TRUE(NavMesh::SamplePosition(inside, in, 0.6f)) << inside.x << ", " << inside.z;
        ASSERT_TRUE(NavMesh::SamplePosition(outside, out, 1.0f)) << outside.x << ", " << outside.z;
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath(out.position, in.position, path) &&
                    path.status == NavMeshPathStatus::PathComplete)
            << "the hut at " << inside.x << ", " << inside.z;
    }
    EXPECT_EQ(huts, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, IslandHutTest,
                         ::testing::Values(MatchMode::Survival, MatchMode::Defense, MatchMode::Offense));

/// A zombie from its pool walks in from the surf to the player by the mesh, round what stands
/// in the way, and a shot at head height finds its head zone, not its torso.
TEST_F(WorldTest, AnIslandZombieWalksToThePlayerAndAHeadHeightShotFindsItsHead)
{
    const MapLayout layout = Island();
    Pools();
    Health& target = Target(layout.playerStart + glm::vec3(0, 1, 0));
    Eng().BeginBuild();
    auto& spawner = Active().CreateObject("Spawner").AddComponent<EnemySpawner>();
    spawner.player = &target.Owner();
    Eng().EndBuild();
    Frames(1);

    Enemy& zombie = *spawner.SpawnRandomZombie(0).GetComponent<Enemy>();
    const glm::vec3 start = zombie.GetTransform().Position();
    float nearest = Flat(start, layout.playerStart);
    bool shot = false;
    for (int i = 0; i < 60 * 60 && nearest > 2.5f; ++i)
    {
        Frames(1);
        const glm::vec3 p = zombie.GetTransform().Position();
        nearest = std::min(nearest, Flat(p, layout.playerStart));
        if (!shot && Flat(p, start) > 6)
        {
            // Straight at it from 4 m ahead, at the height of its head zone, mid-stride.
            shot = true;
            const glm::vec3 head = zombie.GetTransform().FindDeep("Head")->Position();
            const glm::vec3 ahead = zombie.GetTransform().Forward();
            const glm::vec3 from = head + glm::normalize(glm::vec3(ahead.x, 0, ahead.z)) * 4.0f;
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(from, glm::normalize(head - from), hit, 10));
            EXPECT_EQ(hit.gameObject().Name(), "Head");
            EXPECT_EQ(&hit.gameObject().GetComponent<Health>()->GetRootHealth(), zombie.MainHealth());
        }
    }
    EXPECT_TRUE(shot);
    EXPECT_LE(nearest, 2.5f) << "it came within reach of the player";
}
