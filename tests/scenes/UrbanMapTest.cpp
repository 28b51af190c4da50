#include "WorldFixture.h"
#include "support/GameFixture.h"

#include "combatants/Player.h"
#include "match/DefenseGameMode.h"
#include "match/OffenseGameMode.h"
#include "match/ShopBase.h"
#include "match/SpawnPoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "scenes/art/UrbanMap.h"

#include <glm/gtc/matrix_transform.hpp>

#include <set>

using namespace engine;

namespace
{
class UrbanMapTest : public WorldTest
{
protected:
    MapLayout Urban(MatchMode mode)
    {
        Eng().BeginBuild();
        MapLayout layout = BuildUrbanMap(Active(), mode);
        Eng().EndBuild();
        // Some physics steps, in which the barriers cut their ways out of the mesh.
        Frames(6);
        return layout;
    }

    /// The walkable path from `from` to `to`, empty when the mesh does not join them.
    static std::vector<glm::vec3> Path(glm::vec3 from, glm::vec3 to)
    {
        NavMeshPath path;
        if (!NavMesh::CalculatePath(from, to, path) || path.status != NavMeshPathStatus::PathComplete ||
            path.corners.empty() || Flat(path.corners.back(), to) > 0.6f)
            return {};
        return path.corners;
    }

    /// Every shop's front and every pickup place is joined to `to`.
    void ShopsAndPickupsReach(const MapLayout& layout, glm::vec3 to)
    {
        std::set<ShopType> kinds;
        int ammo = 0, sentries = 0;
        for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
        {
            const Transform& stand = shop->GetTransform();
            const glm::vec3 front = stand.Position() + stand.Forward() * 1.3f;
            kinds.insert(shop->Type());
            ammo += shop->Type() == ShopType::Ammo;
            sentries += shop->Type() == ShopType::Sentry;
            EXPECT_FALSE(Path(front, to).empty()) << "shop at " << front.x << ", " << front.z;
        }
        for (ShopType kind : {ShopType::Handgun, ShopType::SMG, ShopType::Shotgun, ShopType::Rifle,
                              ShopType::DMR, ShopType::SniperRifle, ShopType::Explosive})
            EXPECT_TRUE(kinds.count(kind)) << static_cast<int>(kind);
        EXPECT_GE(ammo, 2);
        EXPECT_GE(sentries, 1);
        ASSERT_FALSE(layout.pickupPlaces.empty());
        for (const glm::vec3& place : layout.pickupPlaces)
            EXPECT_FALSE(Path(place, to).empty()) << "pickup at " << place.x << ", " << place.z;
    }

    /// Counts the spawn points at least `far` metres from the player's start.
    void SpawnsShopsAndPickupsReach(const MapLayout& layout, int normals, int mutants, float far)
    {
        EXPECT_EQ(layout.groundSurface, "concrete");
        int normal = 0, mutant = 0;
        for (SpawnPoint* point : Active().FindObjectsOfType<SpawnPoint>())
        {
            const glm::vec3 from = point->GetTransform().Position();
            SCOPED_TRACE(testing::Message() << "spawn point at " << from.x << ", " << from.z);
            // Those counted lie out at the map's edge, in the lanes, the alleys or the ring's corners.
            if (Flat(from, layout.playerStart) > far)
                (point->spawnType == SpawnType::Normal ? normal : mutant) += 1;
            EXPECT_GT(Flat(from, layout.playerStart), 30) << "well away from the plaza";
            EXPECT_FALSE(Path(from, layout.playerStart).empty());
        }
        EXPECT_GE(normal, normals);
        EXPECT_GE(mutant, mutants);
        ShopsAndPickupsReach(layout, layout.playerStart);
    }

    /// Whether a body at `to` can be seen from eye height at `from` (triggers aside).
    static bool InSight(const glm::vec3& from, const glm::vec3& to)
    {
        const glm::vec3 eye = from + glm::vec3(0, 1.6f, 0), body = to + glm::vec3(0, 1.4f, 0);
        return !Physics::Raycast(eye, glm::normalize(body - eye), glm::length(body - eye),
                                 LayerMask::kEverything, QueryTriggerInteraction::Ignore);
    }

    /// The length of a path's corners.
    static float Length(const std::vector<glm::vec3>& path)
    {
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i)
            length += glm::distance(path[i - 1], path[i]);
        return length;
    }

    /// Whether a point, flat, lies inside the trigger volume of an entry (in its own frame).
    static bool Inside(const glm::vec3& at, const BoxCollider& zone)
    {
        const Transform& t = zone.GetTransform();
        const glm::mat4 toLocal = glm::inverse(glm::rotate(glm::translate(glm::mat4(1), t.Position()),
                                                           glm::radians(t.EulerAngles().y), {0, 1, 0}));
        const glm::vec3 p = glm::vec3(toLocal * glm::vec4(at.x, t.Position().y, at.z, 1));
        return std::abs(p.x) <= zone.size.x / 2 && std::abs(p.z) <= zone.size.z / 2;
    }

    /// The points every metre along a path up to where it first enters `zone`, nearest the
    /// zone first; empty when it never does.
    static std::vector<glm::vec3> StretchBefore(const std::vector<glm::vec3>& path, const BoxCollider& zone)
    {
        std::vector<glm::vec3> walked;
        for (std::size_t i = 1; i < path.size(); ++i)
        {
            const int steps = std::max(1, static_cast<int>(glm::distance(path[i - 1], path[i])));
            for (int k = 0; k < steps; ++k)
            {
                const glm::vec3 p = glm::mix(path[i - 1], path[i], static_cast<float>(k) / steps);
                if (Inside(p, zone))
                    return {walked.rbegin(), walked.rend()};
                walked.push_back(p);
            }
        }
        return {};
    }

    /// Whether a path passes through the trigger volume of an entry (flat, in its own frame).
    static bool Crosses(const std::vector<glm::vec3>& path, const BoxCollider& zone)
    {
        const Transform& t = zone.GetTransform();
        const glm::mat4 toLocal = glm::inverse(glm::rotate(glm::translate(glm::mat4(1), t.Position()),
                                                           glm::radians(t.EulerAngles().y), {0, 1, 0}));
        for (std::size_t i = 1; i < path.size(); ++i)
            for (float s = 0; s <= 1; s += 0.02f)
            {
                const glm::vec3 p = glm::vec3(toLocal * glm::vec4(glm::mix(path[i - 1], path[i], s), 1));
                if (std::abs(p.x) <= zone.size.x / 2 && std::abs(p.z) <= zone.size.z / 2)
                    return true;
            }
        return false;
    }
};
} // namespace

/// Survival: the dead come in at many points at the map's edges, out of sight of the plaza's
/// middle, and each finds the player there; the player finds every shop and box of rounds.
TEST_F(UrbanMapTest, EverySurvivalSpawnPointShopAndPickupIsJoinedToThePlaza)
{
    SpawnsShopsAndPickupsReach(Urban(MatchMode::Survival), 8, 2, 45);
}

/// Defense: the same from the points outside the held ground.
TEST_F(UrbanMapTest, EveryDefenseSpawnPointShopAndPickupIsJoinedToTheHeldGround)
{
    SpawnsShopsAndPickupsReach(Urban(MatchMode::Defense), 6, 1, 30);
}

/// Defense holds the top of the north avenue behind a checkpoint of three lanes: three entry
/// areas in one view from the player's spot and well out from it, and the way of every zombie
/// from every spawn point to wherever the player stands there runs through one of them; each
/// way's last 30 metres before its area lie open in front of the spot, and every spawn point is
/// out of its sight and a long walk away.
TEST_F(UrbanMapTest, EveryDefensePathIntoTheHeldGroundCrossesAnEntryArea)
{
    const MapLayout layout = Urban(MatchMode::Defense);
    std::vector<const BoxCollider*> zones;
    for (DefenseEntry* entry : Active().FindObjectsOfType<DefenseEntry>())
    {
        zones.push_back(entry->Owner().GetComponent<BoxCollider>());
        // A crowd pressing round the player does not spill into an area, and all three lie
        // ahead of the spot as the player starts, within a glance of each other.
        const glm::vec3 to = entry->GetTransform().Position() - layout.playerStart;
        EXPECT_GT(glm::length(glm::vec2(to.x, to.z)), 10);
        const float yaw = glm::radians(layout.playerYaw);
        EXPECT_GT(glm::dot(glm::normalize(glm::vec2(to.x, to.z)), glm::vec2(std::sin(yaw), std::cos(yaw))),
                  std::cos(glm::radians(30.0f)));
    }
    ASSERT_EQ(zones.size(), 3u);
    std::set<const BoxCollider*> used;
    for (SpawnPoint* point : Active().FindObjectsOfType<SpawnPoint>())
    {
        const glm::vec3 from = point->GetTransform().Position();
        SCOPED_TRACE(testing::Message() << "spawn point at " << from.x << ", " << from.z);
        // To the middle and toward the corners: wherever the player stands inside.
        const glm::vec3 at = layout.playerStart;
        for (const glm::vec3& to : {at, at + glm::vec3(7, 0, -6), at + glm::vec3(-7, 0, -6),
                                    at + glm::vec3(7, 0, 2), at + glm::vec3(-7, 0, 2)})
        {
            const std::vector<glm::vec3> path = Path(from, to);
            ASSERT_FALSE(path.empty()) << "to " << to.x << ", " << to.z;
            bool crossed = false;
            for (const BoxCollider* zone : zones)
                if (Crosses(path, *zone))
                {
                    crossed = true, used.insert(zone);
                    // The way's last 30 metres before the area, in sight of the spot.
                    const std::vector<glm::vec3> stretch = StretchBefore(path, *zone);
                    ASSERT_GE(stretch.size(), 30u);
                    for (std::size_t m = 0; m < 30; ++m)
                        EXPECT_TRUE(InSight(at, stretch[m]))
                            << m << " m before the area, at " << stretch[m].x << ", " << stretch[m].z;
                    break;
                }
            EXPECT_TRUE(crossed) << "to " << to.x << ", " << to.z;
        }
        EXPECT_FALSE(InSight(layout.playerStart, from)) << "the dead come out of sight";
        EXPECT_GT(Length(Path(from, layout.playerStart)), 100) << "and a long way off";
    }
    EXPECT_EQ(used.size(), 3u) << "every area is on some zombie's way";
}

/// Offense: four areas, each harder than the one before; each area's spawn places reach its
/// own ground (the start, or its entry), none reaches the area before while the barrier
/// stands, and once that barrier is down they do. With every barrier down, every shop and
/// pickup is joined to the start.
TEST_F(UrbanMapTest, OffenseAreasAreFoughtInTurnBehindTheirBarriers)
{
    const MapLayout layout = Urban(MatchMode::Offense);
    const auto& groups = layout.offenseGroups;
    ASSERT_GE(groups.size(), 4u);
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "area " << i);
        EXPECT_EQ(static_cast<bool>(groups[i].offenseBlock), i + 1 < groups.size());
        ASSERT_FALSE(groups[i].enemySpawners.empty());
        if (i > 0)
        {
            EXPECT_GT(groups[i].zombiesToKill, groups[i - 1].zombiesToKill);
            EXPECT_GT(groups[i].zombieHP, groups[i - 1].zombieHP);
            EXPECT_GT(groups[i].zombieSpeed, groups[i - 1].zombieSpeed);
            EXPECT_GT(groups[i].clearReward, groups[i - 1].clearReward);
            EXPECT_GE(groups[i].killReward, groups[i - 1].killReward);
        }
        if (i >= 2)
        {
            EXPECT_FALSE(groups[i].mutantEnemySpawners.empty()) << "mutants in the later areas";
            if (!groups[i - 1].mutantEnemySpawners.empty())
            {
                EXPECT_LT(groups[i].mutantSpawnCount, groups[i - 1].mutantSpawnCount);
            }
        }
    }

    // Each area's ground: the start for the first, then the entry that its places reach.
    std::vector<OffenseEntry*> entries = Active().FindObjectsOfType<OffenseEntry>();
    ASSERT_EQ(entries.size(), groups.size() - 1);
    std::vector<glm::vec3> ground{layout.playerStart};
    for (std::size_t i = 1; i < groups.size(); ++i)
    {
        const glm::vec3 from = groups[i].enemySpawners.front()->Position();
        OffenseEntry* own = nullptr;
        for (OffenseEntry* entry : entries)
        {
            glm::vec3 at = entry->GetTransform().Position();
            if (Path(from, {at.x, 0, at.z}).empty())
                continue;
            EXPECT_EQ(own, nullptr) << "area " << i << " reaches one entry only";
            own = entry;
        }
        ASSERT_NE(own, nullptr) << "area " << i;
        ground.push_back({own->GetTransform().Position().x, 0, own->GetTransform().Position().z});
    }
    auto places = [&](std::size_t i)
    {
        std::vector<Transform*> all = groups[i].enemySpawners;
        all.insert(all.end(), groups[i].mutantEnemySpawners.begin(), groups[i].mutantEnemySpawners.end());
        return all;
    };
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (Transform* place : places(i))
        {
            const glm::vec3 from = place->Position();
            SCOPED_TRACE(testing::Message() << "area " << i << " place at " << from.x << ", " << from.z);
            EXPECT_FALSE(Path(from, ground[i]).empty());
            if (i > 0)
            {
                EXPECT_TRUE(Path(from, ground[i - 1]).empty()) << "shut out of the area before";
            }
        }

    // The barriers go one by one, as the areas are cleared, and each opens its own way.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    {
        Eng().Destroy(*groups[i].offenseBlock.Get());
        Frames(6);
        for (Transform* place : places(i + 1))
            EXPECT_FALSE(Path(place->Position(), ground[i]).empty())
                << "area " << i + 1 << " opens onto area " << i;
    }
    ShopsAndPickupsReach(layout, layout.playerStart);
}

namespace
{
class UrbanWalkTest : public GameTest
{
};
} // namespace

/// The real player, pushed outward for seconds from every edge of the map (the lanes, the
/// ring's corners and its outer facades, the ends of the alleys), stays inside, on its feet on
/// the ground, and on ground the dead can reach.
TEST_F(UrbanWalkTest, ThePlayerCannotLeaveTheCity)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("sv_urban");
    ASSERT_TRUE(RunUntil([] { return Player::Instance() && Player::characterController(); }));
    CharacterController& controller = *Player::characterController();
    struct Push
    {
        glm::vec3 from, outward;
    };
    const Push pushes[] = {
        {{18, 0, 55}, {0, 0, 1}},   {{-18, 0, -55}, {0.2f, 0, -1}}, {{55, 0, -18}, {1, 0, 0.1f}},
        {{-55, 0, 18}, {-1, 0, 0}}, {{45, 0, 45}, {1, 0, 1}},       {{-45, 0, -45}, {-1, 0, -0.8f}},
        {{0, 0, 45}, {0, 0, 1}},    {{45, 0, 0}, {1, 0, 0}},        {{20, 0, 28}, {1, 0, 0.05f}},
        {{-28, 0, 20}, {0, 0, 1}},  {{0, 0, -25}, {0.05f, 0, -1}},  {{8, 0, 8}, {1, 0, 1}},
    };
    for (const Push& push : pushes)
    {
        SCOPED_TRACE(testing::Message() << "from " << push.from.x << ", " << push.from.z);
        controller.GetTransform().SetPosition(push.from + glm::vec3(0, 0.95f, 0));
        Frames(2);
        const glm::vec3 dir = glm::normalize(push.outward);
        for (int i = 0; i < 240; ++i)
        {
            controller.Move(dir * 0.15f);
            Frames(1);
        }
        const glm::vec3 at = controller.GetTransform().Position();
        EXPECT_LT(std::abs(at.x), kUrbanExtent);
        EXPECT_LT(std::abs(at.z), kUrbanExtent);
        // The capsule's middle at half its height over the street: neither through the ground
        // nor up on anything.
        EXPECT_NEAR(at.y, 0.9f, 0.25f);
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition({at.x, 0, at.z}, hit, 1.2f)) << "where the dead can follow";
    }
}

/// Offense: wherever the player fights in an area, the crate of rounds nearest as the crow
/// flies is a short walk away, never one behind a barrier still standing nor one round half
/// the city: the player stocks up where the area's dead can follow.
TEST_F(UrbanMapTest, OffenseRoundsAreAtHandInEveryArea)
{
    const MapLayout layout = Urban(MatchMode::Offense);
    const auto& groups = layout.offenseGroups;
    std::vector<glm::vec3> crates;
    for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
        if (shop->Type() == ShopType::Ammo)
            crates.push_back(shop->GetTransform().Position() + shop->GetTransform().Forward() * 1.3f);
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        // The area's own ground: what its dead reach while the barrier before it stands.
        const glm::vec3 from = i == 0 ? layout.playerStart : groups[i].enemySpawners.front()->Position();
        std::vector<glm::vec3> ground;
        for (float x = -kUrbanExtent; x <= kUrbanExtent; x += 3)
            for (float z = -kUrbanExtent; z <= kUrbanExtent; z += 3)
                if (NavMeshHit hit;
                    NavMesh::SamplePosition({x, 0, z}, hit, 0.5f) && !Path(from, hit.position).empty())
                    ground.push_back(hit.position);
        ASSERT_GT(ground.size(), 20u);
        if (i > 0)
        {
            Eng().Destroy(*groups[i - 1].offenseBlock.Get());
            Frames(6);
        }
        for (const glm::vec3& at : ground)
        {
            const glm::vec3 crate = *std::min_element(
                crates.begin(), crates.end(), [&](auto& a, auto& b) { return Flat(a, at) < Flat(b, at); });
            const std::vector<glm::vec3> way = Path(at, crate);
            EXPECT_FALSE(way.empty()) << "area " << i << " at " << at.x << ", " << at.z;
            EXPECT_LT(Length(way), 2 * Flat(at, crate) + 10)
                << "area " << i << " at " << at.x << ", " << at.z << " to " << crate.x << ", " << crate.z;
        }
    }
}
