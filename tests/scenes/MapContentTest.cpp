#include "support/GameFixture.h"

#include "combatants/Health.h"
#include "combatants/Player.h"
#include "match/DefenseGameMode.h"
#include "match/GameManager.h"
#include "match/OffenseGameMode.h"
#include "match/ShopBase.h"
#include "match/SpawnPoint.h"
#include "match/SurvivalLabsEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

/// Every match scene that the game has, through the real scene: the dead can reach the player
/// from every spawn place, the player can reach every shop, wherever the player can walk the
/// dead come within striking reach, and walking off in any direction neither leaves the map,
/// nor falls through it, nor ends where the dead cannot follow.
class MapContentTest : public GameTest, public ::testing::WithParamInterface<const char*>
{
protected:
    /// What stops a walker: the level's solid colliders, not the living nor triggers.
    static bool Blocks(const Collider* c)
    {
        return c && !c->isTrigger && !c->AttachedRigidbody() && c->Owner().Tag() != "Enemy" &&
               c->Owner().Tag() != "Player";
    }
    /// The walkable floor under (x, z) at most a little over `from`, with its slope (the
    /// normal's upward part), or false.
    static bool Floor(float x, float z, float from, float& y, float& up)
    {
        for (const RaycastHit& hit :
             Physics::RaycastAll({x, from + 1.3f, z}, {0, -1, 0}, 6, LayerMask::kEverything,
                                 QueryTriggerInteraction::Ignore, true))
            if (Blocks(hit.collider))
            {
                y = hit.point.y;
                up = hit.normal.y;
                return up > 0.7f; // under 45°
            }
        return false;
    }
    /// Room for the player's body (radius 0.4) standing on `feet`.
    static bool Room(const glm::vec3& feet)
    {
        for (float up : {0.85f, 1.4f})
            for (Collider* c :
                 Physics::OverlapSphere(feet + glm::vec3(0, up, 0), 0.4f, LayerMask::kEverything,
                                        QueryTriggerInteraction::Ignore))
                if (Blocks(c))
                    return false;
        return true;
    }
    using Cell = std::pair<int, int>;
    static constexpr float kCell = 0.5f;
    /// Floods the ground that the player can walk to from `from`, on a half-metre grid, past
    /// the cells in `seen` (which it adds to): up steps the body climbs (0.3 m) and slopes
    /// under 45°, down any drop of up to 4 m. Each new place is given with its floor height.
    static std::vector<glm::vec3> Walkable(const glm::vec3& from, std::map<Cell, float>& seen)
    {
        std::deque<Cell> open;
        float y = 0, up = 1;
        const Cell first{static_cast<int>(std::lround(from.x / kCell)),
                         static_cast<int>(std::lround(from.z / kCell))};
        if (seen.count(first) || !Floor(from.x, from.z, from.y, y, up))
            return {};
        std::vector<glm::vec3> places;
        seen[first] = y;
        open.push_back(first);
        while (!open.empty() && seen.size() < 200000)
        {
            const Cell at = open.front();
            open.pop_front();
            const float height = seen[at];
            for (const Cell& step : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}})
            {
                const Cell next{at.first + step.first, at.second + step.second};
                const float x = static_cast<float>(next.first) * kCell,
                            z = static_cast<float>(next.second) * kCell;
                float floor = 0;
                // A step the controller climbs, or a slope (a cell's rise on 45° is its width).
                if (seen.count(next) || !Floor(x, z, height, floor, up) ||
                    floor > height + (up < 0.99f ? kCell : 0.35f) || floor < height - 4 ||
                    !Room({x, floor, z}))
                    continue;
                seen[next] = floor;
                open.push_back(next);
                places.push_back({x, floor, z});
            }
        }
        return places;
    }

    /// A complete path on the navigation mesh between the two places.
    static bool Joined(const glm::vec3& from, const glm::vec3& to, float slack = 1.0f)
    {
        NavMeshPath path;
        return NavMesh::CalculatePath(from, to, path) && path.status == NavMeshPathStatus::PathComplete &&
               !path.corners.empty() && glm::distance(path.corners.back(), to) < slack + 1.5f;
    }
    /// Keeps the player alive while the test walks it about.
    void Heal()
    {
        if (Player* player = Player::Instance(); player && player->GetHealth())
            player->GetHealth()->SetValue(player->GetHealth()->MaxValue());
    }
};

TEST_P(MapContentTest, SpawnPlacesShopsAndEdgesHold)
{
    const std::string scene = GetParam();
    ASSERT_TRUE(BootToMenu());
    ASSERT_TRUE(Eng().HasScene(scene));
    Eng().LoadScene(scene);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    Frames(2);
    Player* player = Player::Instance();
    ASSERT_TRUE(player);
    const glm::vec3 start = player->GetTransform().Position();
    // Where the waves are fought: the start, or on the lab map the floor the elevator goes down to.
    glm::vec3 ground = start;
    if (auto* labs = Eng().FindObjectOfType<SurvivalLabsEvents>(); labs && labs->elevator)
        ground = labs->elevator->GetTransform().Position() * glm::vec3(1, 0, 1) +
                 glm::vec3(0, labs->labFloorHeight, 0);

    // Offense: with every barrier down, each area's places join the start.
    if (auto* offense = Eng().FindObjectOfType<OffenseGameMode>())
    {
        for (OffenseGroup& area : offense->offenseGroup)
            if (area.offenseBlock)
                Eng().Destroy(*area.offenseBlock);
        Frames(3);
        for (std::size_t k = 0; k < offense->offenseGroup.size(); ++k)
        {
            const OffenseGroup& area = offense->offenseGroup[k];
            EXPECT_FALSE(area.enemySpawners.empty()) << "area " << k;
            for (Transform* place : area.enemySpawners)
                EXPECT_TRUE(Joined(place->Position(), start))
                    << "area " << k << " at " << place->Position().x << ", " << place->Position().z;
            for (Transform* place : area.mutantEnemySpawners)
                EXPECT_TRUE(Joined(place->Position(), start)) << "area " << k << " mutant place";
        }
    }
    for (SpawnPoint* point : Eng().FindObjectsOfType<SpawnPoint>())
        EXPECT_TRUE(Joined(point->GetTransform().Position(), ground))
            << "spawn point at " << point->GetTransform().Position().x << ", "
            << point->GetTransform().Position().z;
    int shops = 0;
    for (ShopBase* shop : Eng().FindObjectsOfType<ShopBase>())
    {
        if (shop->Type() == ShopType::SentryAmmoRefill || shop->Type() == ShopType::Interaction)
            continue;
        ++shops;
        const Transform& stand = shop->GetTransform();
        const glm::vec3 front = stand.Position() + stand.Forward() * 1.3f;
        EXPECT_TRUE(Joined(ground, front, 0.8f) || Joined(start, front, 0.8f))
            << "shop " << static_cast<int>(shop->Type()) << " at " << stand.Position().x << ", "
            << stand.Position().z;
    }
    EXPECT_GE(shops, 11) << "two crates of rounds, seven weapon lockers and two sentry places";

    // Wherever the player can walk from the start or from a shop (on the lab map the shops
    // below are reached by the elevator), the dead can walk to within striking reach (2.5 m,
    // a little less here).
    std::vector<glm::vec3> seeds{start};
    for (ShopBase* shop : Eng().FindObjectsOfType<ShopBase>())
        seeds.push_back(shop->GetTransform().Position() + shop->GetTransform().Forward() * 1.3f);
    std::map<std::pair<int, int>, int> unreached;
    std::map<Cell, float> seen;
    std::size_t walked = 0;
    for (const glm::vec3& seed : seeds)
    {
        NavMeshHit from;
        if (!NavMesh::SamplePosition(seed, from, 3.0f))
            continue; // the shop checks above have said so
        for (const glm::vec3& place : Walkable(seed, seen))
        {
            ++walked;
            NavMeshHit near;
            NavMeshPath path;
            // A zombie strikes from its feet on the mesh at the player's middle, 0.9 m up.
            const bool struck = NavMesh::SamplePosition(place, near, 2.5f) &&
                                NavMesh::CalculatePath(from.position, near.position, path) &&
                                !path.corners.empty() &&
                                glm::distance(path.corners.back(), place + glm::vec3(0, 0.9f, 0)) < 2.4f;
            if (!struck)
                ++unreached[{static_cast<int>(std::floor(place.x / 5)) * 5,
                             static_cast<int>(std::floor(place.z / 5)) * 5}];
        }
    }
    EXPECT_GT(walked, 5000u);
    for (const auto& [square, count] : unreached)
        ADD_FAILURE() << count << " places out of the dead's reach in the 5 m square at " << square.first
                      << ", " << square.second;

    // Off in eight directions for ten seconds each, from the start; no breach ends the match
    // meanwhile.
    for (DefenseEntry* entry : Eng().FindObjectsOfType<DefenseEntry>())
        Eng().Destroy(entry->Owner());
    Frames(1);
    for (int d = 0; d < 8; ++d)
    {
        SCOPED_TRACE(d);
        ASSERT_EQ(Player::Instance(), player) << "the player is still in the match";
        player->GetTransform().SetPosition(start);
        player->GetTransform().SetEulerAngles({0, 45.0f * static_cast<float>(d), 0});
        Frames(2);
        Input::Push(InputEvent::KeyDown(Key::W));
        for (int f = 0; f < 600; ++f)
        {
            Heal();
            Frames(1);
        }
        Input::Push(InputEvent::KeyUp(Key::W));
        Frames(2);
        const glm::vec3 at = player->GetTransform().Position();
        EXPECT_GT(at.y, start.y - 3) << "fell through at " << at.x << ", " << at.z;
        NavMeshHit hit;
        EXPECT_TRUE(NavMesh::SamplePosition(at, hit, 2.0f) &&
                    glm::distance(glm::vec2(hit.position.x, hit.position.z), glm::vec2(at.x, at.z)) < 1.5f)
            << "stands off the walkable ground at " << at.x << ", " << at.y << ", " << at.z;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMatchScene, MapContentTest,
                         ::testing::Values("sv_island", "df_island", "of_island", "sv_urban", "df_urban",
                                           "of_urban", "sv_proto", "df_proto", "of_proto", "sv_labs",
                                           "df_labs", "of_labs"),
                         [](const auto& info) { return std::string(info.param); });
