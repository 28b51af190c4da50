#include "WorldFixture.h"
#include "support/GameFixture.h"

#include "combatants/Player.h"
#include "foundation/GlobalData.h"
#include "match/DefenseGameMode.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/OffenseGameMode.h"
#include "match/ShopBase.h"
#include "match/SpawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "scenes/art/ProtoMap.h"

#include <map>

using namespace engine;

namespace
{
class ProtoMapTest : public WorldTest
{
protected:
    MapLayout Proto(MatchMode mode)
    {
        Eng().BeginBuild();
        MapLayout layout = BuildProtoMap(Active(), mode);
        Eng().EndBuild();
        Frames(2); // barriers cut the navigation mesh once they are enabled
        return layout;
    }

    static bool Reaches(const glm::vec3& from, const glm::vec3& to)
    {
        NavMeshPath path;
        return NavMesh::CalculatePath(from, to, path) && path.status == NavMeshPathStatus::PathComplete &&
               !path.corners.empty() && Flat(path.corners.back(), to) < 0.6f;
    }

    /// Whether a body at `to` can be seen from eye height at `from` (triggers aside).
    static bool InSight(const glm::vec3& from, const glm::vec3& to)
    {
        const glm::vec3 eye = from + glm::vec3(0, 1.6f, 0), body = to + glm::vec3(0, 1.4f, 0);
        return !Physics::Raycast(eye, glm::normalize(body - eye), glm::length(body - eye),
                                 LayerMask::kEverything, QueryTriggerInteraction::Ignore);
    }

    std::vector<SpawnPoint*> Points(SpawnType type)
    {
        std::vector<SpawnPoint*> out;
        for (SpawnPoint* p : Active().FindObjectsOfType<SpawnPoint>())
            if (p->spawnType == type)
                out.push_back(p);
        return out;
    }
};

/// Whether the walked path passes through the trigger box of `entry` (its footprint).
bool Crosses(const NavMeshPath& path, const DefenseEntry& entry)
{
    const Transform& t = entry.GetTransform();
    const glm::vec3 half = entry.Owner().GetComponent<BoxCollider>()->size * 0.5f;
    const glm::vec3 right = t.Right(), forward = t.Forward();
    for (std::size_t i = 1; i < path.corners.size(); ++i)
    {
        const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        const int steps = std::max(1, static_cast<int>(glm::length(b - a) / 0.1f));
        for (int k = 0; k <= steps; ++k)
        {
            const glm::vec3 d =
                glm::mix(a, b, static_cast<float>(k) / static_cast<float>(steps)) - t.Position();
            if (std::abs(glm::dot(d, right)) < half.x && std::abs(glm::dot(d, forward)) < half.z)
                return true;
        }
    }
    return false;
}
} // namespace

/// Survival: the spawn points stand at the fence out of sight of the start and every one
/// walks to it; every shop of every kind and every ammunition place can be reached from there.
TEST_F(ProtoMapTest, SurvivalSpawnsShopsAndPickupsAreJoinedToTheStart)
{
    const MapLayout layout = Proto(MatchMode::Survival);
    EXPECT_EQ(layout.groundSurface, "dirt");
    EXPECT_GE(Points(SpawnType::Normal).size(), 8u);
    EXPECT_GE(Points(SpawnType::Mutant).size(), 2u);
    for (SpawnPoint* point : Active().FindObjectsOfType<SpawnPoint>())
    {
        const glm::vec3 p = point->GetTransform().Position();
        SCOPED_TRACE(testing::Message() << "spawn point at " << p.x << ", " << p.z);
        EXPECT_GT(std::max(std::abs(p.x), std::abs(p.z)), ProtoGround::kFence - 6) << "at the edge";
        EXPECT_FALSE(InSight(layout.playerStart, p));
        EXPECT_TRUE(Reaches(p, layout.playerStart));
    }
    std::map<ShopType, int> kinds;
    for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
    {
        kinds[shop->Type()] += 1;
        const Transform& t = shop->GetTransform();
        SCOPED_TRACE(testing::Message() << "shop at " << t.Position().x << ", " << t.Position().z);
        EXPECT_TRUE(Reaches(layout.playerStart, t.Position() + t.Forward() * 1.3f));
    }
    EXPECT_EQ(kinds[ShopType::Ammo], 2);
    EXPECT_EQ(kinds[ShopType::Sentry], 2);
    for (ShopType type : {ShopType::Handgun, ShopType::SMG, ShopType::Shotgun, ShopType::Rifle, ShopType::DMR,
                          ShopType::SniperRifle, ShopType::Explosive})
        EXPECT_EQ(kinds[type], 1) << static_cast<int>(type);
    ASSERT_GE(layout.pickupPlaces.size(), 4u);
    for (const glm::vec3& place : layout.pickupPlaces)
        EXPECT_TRUE(Reaches(place, layout.playerStart)) << place.x << ", " << place.z;
}

/// The container yard's ramp leads the dead up onto the walkway of container tops, and the
/// steel underfoot there steps as metal.
TEST_F(ProtoMapTest, TheContainerWalkwayIsReachedByItsRamp)
{
    const MapLayout layout = Proto(MatchMode::Survival);
    const glm::vec3 walkway{12, 2.6f, -32};
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition(walkway, hit, 0.5f));
    EXPECT_NEAR(hit.position.y, 2.6f, 0.3f);
    EXPECT_TRUE(Reaches(layout.playerStart, hit.position));
    RaycastHit ground;
    ASSERT_TRUE(Physics::Raycast(walkway + glm::vec3(0, 1, 0), {0, -1, 0}, ground, 3));
    EXPECT_EQ(ground.gameObject().Tag(), "Metal");
}

/// Defense: three entry areas in the compound's gates, and every way in from every spawn
/// point outside passes through one of them.
TEST_F(ProtoMapTest, DefensePathsFromEverySpawnPointCrossAnEntryArea)
{
    const MapLayout layout = Proto(MatchMode::Defense);
    const auto entries = Active().FindObjectsOfType<DefenseEntry>();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_GE(Points(SpawnType::Normal).size(), 6u);
    EXPECT_GE(Points(SpawnType::Mutant).size(), 1u);
    for (SpawnPoint* point : Active().FindObjectsOfType<SpawnPoint>())
    {
        const glm::vec3 p = point->GetTransform().Position();
        SCOPED_TRACE(testing::Message() << "spawn point at " << p.x << ", " << p.z);
        EXPECT_GT(std::max(std::abs(p.x), std::abs(p.z)), ProtoGround::kCompound + 2)
            << "outside the compound";
        // To the start and to the compound's far corners: whichever part the player holds.
        for (const glm::vec3& held : {layout.playerStart, glm::vec3(-10, 0, 7), glm::vec3(10, 0, 8),
                                      glm::vec3(-9, 0, -5), glm::vec3(9, 0, -4)})
        {
            NavMeshPath path;
            ASSERT_TRUE(NavMesh::CalculatePath(p, held, path));
            EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
            bool crossed = false;
            for (DefenseEntry* entry : entries)
                crossed = crossed || Crosses(path, *entry);
            EXPECT_TRUE(crossed) << "to " << held.x << ", " << held.z;
        }
    }
    // Its own shop places, inside the compound and out, are all in reach.
    for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
    {
        const Transform& t = shop->GetTransform();
        EXPECT_TRUE(Reaches(layout.playerStart, t.Position() + t.Forward() * 1.3f))
            << t.Position().x << ", " << t.Position().z;
    }
    // Each gate is held from inside: the square sees out through it.
    for (const glm::vec3& gate : ProtoGround::kGates)
        EXPECT_TRUE(InSight(layout.playerStart, gate * 1.25f)) << gate.x << ", " << gate.z;
}

/// Offense: the areas grow harder in order; each area's places walk to its own entry with the
/// barriers standing, cannot reach the area before while its barrier stands, and can once it
/// has gone; its places are out of sight of the entry.
TEST_F(ProtoMapTest, OffenseAreasAreFoughtInOrderBehindTheirBarriers)
{
    const MapLayout layout = Proto(MatchMode::Offense);
    const auto& groups = layout.offenseGroups;
    ASSERT_GE(groups.size(), 4u);
    EXPECT_FALSE(groups.back().offenseBlock);
    const auto gateways = Active().FindObjectsOfType<OffenseEntry>();
    ASSERT_EQ(gateways.size(), groups.size() - 1);
    // The entry of each area: the start, then the gateway nearest the barrier before it.
    std::vector<glm::vec3> entries = {layout.playerStart};
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    {
        ASSERT_TRUE(groups[i].offenseBlock) << i;
        const glm::vec3 block = groups[i].offenseBlock->GetTransform().Position();
        glm::vec3 best{1e9f};
        for (OffenseEntry* e : gateways)
            if (glm::distance(e->GetTransform().Position(), block) < glm::distance(best, block))
                best = e->GetTransform().Position();
        EXPECT_LT(Flat(best, block), 5) << "the gateway stands just past the barrier";
        best.y = 0;
        entries.push_back(best);
    }
    for (std::size_t i = 1; i < groups.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "area " << i);
        const OffenseGroup &a = groups[i - 1], &b = groups[i];
        EXPECT_GT(b.zombiesToKill, a.zombiesToKill);
        EXPECT_GT(b.zombieHP, a.zombieHP);
        EXPECT_GT(b.zombieSpeed, a.zombieSpeed);
        EXPECT_GE(b.zombieMaxSpeed, a.zombieMaxSpeed);
        EXPECT_GT(b.killReward, a.killReward);
        EXPECT_GT(b.clearReward, a.clearReward);
        if (!a.mutantEnemySpawners.empty())
        {
            EXPECT_LT(b.mutantSpawnCount, a.mutantSpawnCount);
        }
    }
    EXPECT_TRUE(groups.front().mutantEnemySpawners.empty());
    EXPECT_FALSE(groups.back().mutantEnemySpawners.empty());
    EXPECT_LE(groups.back().mutantSpawnCount, groups.back().zombiesToKill);
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "area " << i);
        std::vector<Transform*> places = groups[i].enemySpawners;
        places.insert(places.end(), groups[i].mutantEnemySpawners.begin(),
                      groups[i].mutantEnemySpawners.end());
        ASSERT_FALSE(groups[i].enemySpawners.empty());
        for (Transform* place : places)
        {
            const glm::vec3 p = place->Position();
            SCOPED_TRACE(testing::Message() << "place at " << p.x << ", " << p.z);
            EXPECT_TRUE(Reaches(p, entries[i]));
            EXPECT_FALSE(InSight(entries[i], p));
            if (i > 0)
            {
                EXPECT_FALSE(Reaches(p, entries[i - 1])) << "past the standing barrier";
            }
        }
    }
    // Barrier by barrier, in order: once one goes, the next area's places reach the one before.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "barrier " << i);
        Eng().Destroy(*groups[i].offenseBlock);
        Frames(2);
        EXPECT_TRUE(Reaches(groups[i + 1].enemySpawners.front()->Position(), entries[i]));
        if (i == 0)
        {
            // Every gun is sold within the first two areas, in reach once the first is won.
            for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
            {
                if (shop->Type() == ShopType::Ammo || shop->Type() == ShopType::Sentry)
                    continue;
                const Transform& t = shop->GetTransform();
                EXPECT_TRUE(Reaches(layout.playerStart, t.Position() + t.Forward() * 1.3f))
                    << "locker at " << t.Position().x << ", " << t.Position().z;
            }
        }
    }
}

/// Walking straight at the fence, the real player stays inside it and on the ground.
TEST_F(GameTest, TheProvingGroundsFenceKeepsThePlayerIn)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("sv_proto");
    ASSERT_TRUE(RunUntil([] { return Player::Instance() != nullptr; }));
    Seconds(1);
    struct Walk
    {
        glm::vec3 from;
        float yaw;
    };
    // East across the open apron, west across the range, north past the tower, south at a
    // corner of the container yard.
    for (const Walk& w :
         {Walk{{46, 1, 4}, 90}, Walk{{-46, 1, 20}, -90}, Walk{{-20, 1, 46}, 0}, Walk{{50, 1, -50}, 135}})
    {
        SCOPED_TRACE(testing::Message() << "from " << w.from.x << ", " << w.from.z);
        Transform& body = Player::Instance()->GetTransform();
        body.SetPosition(w.from);
        body.SetEulerAngles({0, w.yaw, 0});
        Frames(2);
        Input::Push(InputEvent::KeyDown(Key::W));
        Input::Push(InputEvent::KeyDown(Key::LeftShift));
        Seconds(4);
        Input::Push(InputEvent::KeyUp(Key::LeftShift));
        Input::Push(InputEvent::KeyUp(Key::W));
        Frames(2);
        const glm::vec3 p = body.Position();
        EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), ProtoGround::kFence);
        EXPECT_GT(p.y, 0.5f);
        EXPECT_LT(p.y, 1.5f);
    }
}

/// The real scenes wire the layouts into their modes: Defense finds the three gates, Offense
/// fights the five areas from the first, its barriers standing.
TEST_F(GameTest, TheProvingGroundsModesTakeTheirLayouts)
{
    ASSERT_TRUE(BootToMenu());
    GlobalData::Mode = TessarokGame::Mode::Defense;
    Eng().LoadScene("df_proto");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    auto* defense = Eng().FindObjectOfType<DefenseGameMode>();
    ASSERT_TRUE(defense);
    ASSERT_TRUE(RunUntil([&] { return defense->defendAreas == 3; }, 2));
    EXPECT_EQ(defense->defended, 3);

    GlobalData::Mode = TessarokGame::Mode::Offense;
    Eng().LoadScene("of_proto");
    OffenseGameMode* offense = nullptr;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            offense = Eng().FindObjectOfType<OffenseGameMode>();
            return offense && GameManager::Instance() && GameManager::Instance()->Started();
        }));
    ASSERT_EQ(offense->offenseGroup.size(), 5u);
    EXPECT_EQ(offense->progressed, 0);
    for (std::size_t i = 0; i + 1 < offense->offenseGroup.size(); ++i)
        EXPECT_TRUE(offense->offenseGroup[i].offenseBlock) << i;
    EXPECT_EQ(Eng().FindObjectsOfType<OffenseEntry>().size(), 4u);
}

/// Zombies from every spawn point walk the whole way round to the player in the compound: the
/// long ways through the spokes' gaps are found and followed by the crowd, not only planned.
TEST_F(ProtoMapTest, ZombiesFromEverySpawnPointWalkToThePlayer)
{
    const MapLayout layout = Proto(MatchMode::Survival);
    Pools();
    Health& target = Target(layout.playerStart + glm::vec3(0, 1, 0));
    Eng().BeginBuild();
    auto& spawner = Active().CreateObject("Spawner").AddComponent<EnemySpawner>();
    spawner.player = &target.Owner();
    Eng().EndBuild();
    Frames(1);
    std::vector<Enemy*> zombies;
    for (std::size_t i = 0; i < Points(SpawnType::Normal).size(); ++i)
        zombies.push_back(spawner.SpawnRandomZombie(static_cast<int>(i)).GetComponent<Enemy>());
    std::vector<float> nearest(zombies.size(), 1e9f);
    for (int frame = 0; frame < 60 * 150; ++frame)
    {
        Frames(1);
        bool all = true;
        for (std::size_t i = 0; i < zombies.size(); ++i)
        {
            nearest[i] =
                std::min(nearest[i], Flat(zombies[i]->GetTransform().Position(), layout.playerStart));
            all = all && nearest[i] < 3;
        }
        if (all)
            break;
    }
    for (std::size_t i = 0; i < zombies.size(); ++i)
        EXPECT_LT(nearest[i], 3) << "zombie " << i << " stopped at "
                                 << zombies[i]->GetTransform().Position().x << ", "
                                 << zombies[i]->GetTransform().Position().z;
}
