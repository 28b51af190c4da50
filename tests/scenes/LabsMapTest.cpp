#include "WorldFixture.h"
#include "support/GameFixture.h"

#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/PoolManager.h"
#include "match/DefenseGameMode.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/OffenseGameMode.h"
#include "match/ShopBase.h"
#include "match/SpawnPoint.h"
#include "match/SurvivalGameMode.h"
#include "match/SurvivalLabsEvents.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "scenes/art/LabsMap.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace
{
constexpr float kLabFloor = -27.1f;
/// North of this the hall's side walls are low and the court is open to the hold.
constexpr float kHallLow = 14;

bool Reaches(const glm::vec3& from, const glm::vec3& to, float slack = 0.6f)
{
    NavMeshPath path;
    return NavMesh::CalculatePath(from, to, path) && path.status == NavMeshPathStatus::PathComplete &&
           !path.corners.empty() && glm::distance(path.corners.back(), to) < slack + 0.3f &&
           glm::distance(glm::vec2(path.corners.back().x, path.corners.back().z), glm::vec2(to.x, to.z)) <
               slack;
}

std::string Debug(const glm::vec3& from, const glm::vec3& to)
{
    NavMeshPath path;
    bool ok = NavMesh::CalculatePath(from, to, path);
    std::string out = fmt::format("ok {} status {} :", ok, static_cast<int>(path.status));
    for (auto c : path.corners)
        out += fmt::format(" ({:.2f},{:.2f},{:.2f})", c.x, c.y, c.z);
    return out;
}

/// The spot in front of a shop stand, where a player uses it.
glm::vec3 Front(const ShopBase& shop)
{
    const Transform& stand =
        shop.GetTransform().Parent() ? *shop.GetTransform().Parent() : shop.GetTransform();
    return stand.Position() + stand.Forward() * 1.3f;
}

/// Whether a body standing at `to` can be seen from eye height at `from` (triggers aside).
bool InSight(const glm::vec3& from, const glm::vec3& to)
{
    const glm::vec3 eye = from + glm::vec3(0, 1.6f, 0), body = to + glm::vec3(0, 1.4f, 0);
    return !Physics::Raycast(eye, glm::normalize(body - eye), glm::length(body - eye), LayerMask::kEverything,
                             QueryTriggerInteraction::Ignore);
}

bool Inside(const glm::vec3& p, const BoxCollider& volume)
{
    const glm::mat4 inverse = glm::inverse(volume.GetTransform().LocalToWorld());
    const glm::vec3 local = glm::vec3(inverse * glm::vec4(p + glm::vec3(0, 0.5f, 0), 1)) - volume.center;
    return glm::all(glm::lessThanEqual(glm::abs(local), volume.size * 0.5f));
}

/// The points every half metre along the walkable path from `from` to `to`.
std::vector<glm::vec3> Walk(const glm::vec3& from, const glm::vec3& to)
{
    std::vector<glm::vec3> out;
    NavMeshPath path;
    if (!NavMesh::CalculatePath(from, to, path))
        return out;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
    {
        const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
        const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / 0.5f));
        for (int k = 0; k < steps; ++k)
            out.push_back(glm::mix(a, b, static_cast<float>(k) / static_cast<float>(steps)));
    }
    out.push_back(to);
    return out;
}

/// Whether the walkable path from `from` to `to` passes through the box of `volume`.
bool Crosses(const glm::vec3& from, const glm::vec3& to, const BoxCollider& volume)
{
    NavMeshPath path;
    if (!NavMesh::CalculatePath(from, to, path))
        return false;
    const glm::mat4 inverse = glm::inverse(volume.GetTransform().LocalToWorld());
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1; t += 0.02f)
        {
            glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            p.y += 0.5f;
            const glm::vec3 local = glm::vec3(inverse * glm::vec4(p, 1)) - volume.center;
            if (glm::all(glm::lessThanEqual(glm::abs(local), volume.size * 0.5f)))
                return true;
        }
    return false;
}
} // namespace

class LabsMapTest : public WorldTest
{
protected:
    MapLayout Labs(MatchMode mode)
    {
        Eng().BeginBuild();
        MapLayout layout = BuildLabsMap(Active(), mode);
        Eng().EndBuild();
        Frames(2);
        return layout;
    }
};

// Survival: the dead outside can follow the player from the torn fence to the car; below,
// every spawn point reaches the elevator's landing; every shop and ammunition place can be
// walked to, outside or below.
TEST_F(LabsMapTest, SurvivalSpawnsShopsAndPickupsAreJoinedAboveAndBelow)
{
    const MapLayout layout = Labs(MatchMode::Survival);
    ASSERT_TRUE(layout.labs);
    const LabsOpening& labs = *layout.labs;
    EXPECT_EQ(layout.groundSurface, "grass");
    EXPECT_FLOAT_EQ(labs.labFloorHeight, kLabFloor);
    const glm::vec3 car = labs.elevator->GetTransform().Position();
    EXPECT_NEAR(car.y, 0, 1e-4f);
    const glm::vec3 landing{0, kLabFloor, 32};
    ASSERT_GE(labs.outsideZombieSpawns.size(), 4u);
    for (Transform* place : labs.outsideZombieSpawns)
    {
        SCOPED_TRACE(testing::Message()
                     << "outside place " << place->Position().x << ", " << place->Position().z);
        EXPECT_TRUE(Reaches(place->Position(), layout.playerStart));
        EXPECT_TRUE(Reaches(place->Position(), car)) << Debug(place->Position(), car);
        EXPECT_GT(Flat(place->Position(), layout.playerStart), 25);
    }
    int normal = 0, mutant = 0;
    for (SpawnPoint* point : Active().FindObjectsOfType<SpawnPoint>())
    {
        (point->spawnType == SpawnType::Normal ? normal : mutant) += 1;
        SCOPED_TRACE(testing::Message() << "spawn point " << point->GetTransform().Position().x << ", "
                                        << point->GetTransform().Position().z);
        EXPECT_NEAR(point->GetTransform().Position().y, kLabFloor, 0.01f);
        EXPECT_TRUE(Reaches(point->GetTransform().Position(), landing));
        EXPECT_GT(Flat(point->GetTransform().Position(), landing), 10);
    }
    EXPECT_GE(normal, 8);
    EXPECT_GE(mutant, 2);
    std::map<ShopType, int> kinds;
    for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
    {
        if (shop->Type() == ShopType::Interaction)
            continue;
        kinds[shop->Type()] += 1;
        const glm::vec3 at = Front(*shop);
        EXPECT_TRUE(Reaches(at, at.y < -10 ? landing : layout.playerStart))
            << at.x << ", " << at.y << ", " << at.z;
    }
    EXPECT_GE(kinds[ShopType::Ammo], 2);
    EXPECT_EQ(kinds[ShopType::Sentry], 2);
    for (ShopType type : {ShopType::Handgun, ShopType::SMG, ShopType::Shotgun, ShopType::Rifle, ShopType::DMR,
                          ShopType::SniperRifle, ShopType::Explosive})
        EXPECT_EQ(kinds[type], 1) << static_cast<int>(type);
    for (const glm::vec3& place : layout.pickupPlaces)
        EXPECT_TRUE(Reaches(place, place.y < -10 ? landing : layout.playerStart))
            << place.x << ", " << place.z;
    // The stair is locked: nothing joins the yard to the lab but the car.
    EXPECT_FALSE(Reaches(layout.playerStart, landing));
}

// Defense: the hall is held from one spot in its north-west corner; each spawn point, out of sight of
// it, has a long way to it (the dead string out on it) through one of the three entry areas at
// the north doors, and the last 30 m of that way before the area lie open to the hold's view,
// with no blind corner near an area; the shops and ammunition places are all reachable.
TEST_F(LabsMapTest, DefenseWaysFromEverySpawnPointCrossAnEntryAreaInSightOfTheHold)
{
    const MapLayout layout = Labs(MatchMode::Defense);
    const glm::vec3 hold = layout.playerStart;
    EXPECT_TRUE(hold.x > -10 && hold.x < 10 && hold.z > 2 && hold.z < 20);
    std::vector<const BoxCollider*> areas;
    for (DefenseEntry* entry : Active().FindObjectsOfType<DefenseEntry>())
        areas.push_back(entry->Owner().GetComponent<BoxCollider>());
    ASSERT_EQ(areas.size(), 3u);
    for (const BoxCollider* area : areas)
        EXPECT_TRUE(InSight(hold, area->GetTransform().Position() - glm::vec3(0, 1.5f, 0)));
    int normal = 0, mutant = 0;
    for (SpawnPoint* point : Active().FindObjectsOfType<SpawnPoint>())
    {
        (point->spawnType == SpawnType::Normal ? normal : mutant) += 1;
        const glm::vec3 from = point->GetTransform().Position();
        SCOPED_TRACE(testing::Message() << "spawn point " << from.x << ", " << from.z);
        EXPECT_TRUE(Reaches(from, hold));
        bool crosses = false;
        for (const BoxCollider* area : areas)
            crosses = crosses || Crosses(from, hold, *area);
        EXPECT_TRUE(crosses);
        // Outside the hall, and out of its sight.
        EXPECT_TRUE(from.x < -10 || from.x > 10 || from.z < 2 || from.z > 20);
        EXPECT_FALSE(InSight(hold, from));
        // Seen from above, the whole way keeps 21 m from the hold until it is in the court: a
        // chaser nearer than that heads straight for the player, even from the yard overhead.
        for (const glm::vec3& p : Walk(from, hold))
            if (p.y > kLabFloor + 1 || p.z < kHallLow)
            {
                EXPECT_GT(Flat(p, hold), 21) << "drawn off the way at " << p.x << ", " << p.y << ", " << p.z;
            }
        // The way in: over 100 m long, so that a full lab's dead are mostly far off; the 30 m
        // before the first area met are in view of the hold, but for a few steps behind a
        // post, 6 m at most in all, and the last 6 m all are.
        const std::vector<glm::vec3> way = Walk(from, hold);
        std::size_t at = way.size();
        for (std::size_t i = 0; i < way.size() && at == way.size(); ++i)
            for (const BoxCollider* area : areas)
                if (Inside(way[i], *area))
                    at = i;
        ASSERT_LT(at, way.size());
        EXPECT_GE(at, 200u) << "the way in is too short";
        ASSERT_GE(at, 60u) << "the way in is too short";
        int hidden = 0;
        for (std::size_t i = at - 60; i < at; ++i)
            hidden += InSight(hold, way[i]) ? 0 : 1;
        EXPECT_LE(hidden, 12) << "hidden on the way in";
        for (std::size_t i = at - 12; i < at; ++i)
            EXPECT_TRUE(InSight(hold, way[i])) << "a blind corner at " << way[i].x << ", " << way[i].z;
    }
    EXPECT_GE(normal, 6);
    EXPECT_GE(mutant, 1);
    // The blind ground beside the hall, behind its solid walls, is shut off: near the hold, a
    // chaser's short search toward the player would end there against a wall.
    for (glm::vec3 blind : {glm::vec3(15, kLabFloor, 8), glm::vec3(-13, kLabFloor, 8),
                            glm::vec3(0, kLabFloor, -4), glm::vec3(-18.5f, kLabFloor, 10)})
        EXPECT_FALSE(Reaches(blind, hold)) << blind.x << ", " << blind.z;
    for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
        EXPECT_TRUE(Reaches(Front(*shop), hold)) << Front(*shop).x << ", " << Front(*shop).z;
    for (const glm::vec3& place : layout.pickupPlaces)
        EXPECT_TRUE(Reaches(place, hold)) << place.x << ", " << place.z;
}

// Offense: each area's places reach the ground where its fight is (the start, then each
// entry) with the barriers standing, out of sight of it, and none reaches back into the area
// before it; the areas grow harder; once the barriers are down, every shop and pickup can be walked to.
TEST_F(LabsMapTest, OffenseAreasAreShutByTheirBarriersAndGrowHarder)
{
    const MapLayout layout = Labs(MatchMode::Offense);
    const auto& groups = layout.offenseGroups;
    ASSERT_EQ(groups.size(), 4u);
    std::vector<OffenseEntry*> entries = Active().FindObjectsOfType<OffenseEntry>();
    ASSERT_EQ(entries.size(), 3u);
    std::vector<glm::vec3> grounds{layout.playerStart};
    for (OffenseEntry* entry : entries)
        grounds.push_back(entry->GetTransform().Position() - glm::vec3(0, 1.5f, 0));
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "area " << i);
        const OffenseGroup& area = groups[i];
        EXPECT_EQ(static_cast<bool>(area.offenseBlock), i + 1 < groups.size());
        ASSERT_FALSE(area.enemySpawners.empty());
        auto places = area.enemySpawners;
        places.insert(places.end(), area.mutantEnemySpawners.begin(), area.mutantEnemySpawners.end());
        for (Transform* place : places)
        {
            SCOPED_TRACE(testing::Message()
                         << "place " << place->Position().x << ", " << place->Position().z);
            EXPECT_TRUE(Reaches(place->Position(), grounds[i]));
            // Out of sight of the way in, unless the yard's haze hides it.
            if (Flat(place->Position(), grounds[i]) < 45)
            {
                EXPECT_FALSE(InSight(grounds[i], place->Position())) << "in sight of the way in";
            }
            if (i > 0)
            {
                EXPECT_FALSE(Reaches(place->Position(), grounds[i - 1])) << "past the barrier";
            }
        }
        if (i > 0)
        {
            const OffenseGroup& before = groups[i - 1];
            EXPECT_GT(area.zombiesToKill, before.zombiesToKill);
            EXPECT_GT(area.zombieHP, before.zombieHP);
            EXPECT_GT(area.zombieSpeed, before.zombieSpeed);
            EXPECT_GT(area.killReward, before.killReward);
            EXPECT_GT(area.clearReward, before.clearReward);
            EXPECT_FALSE(area.mutantEnemySpawners.empty());
            if (i > 1)
            {
                EXPECT_LT(area.mutantSpawnCount, before.mutantSpawnCount);
            }
        }
    }
    for (const OffenseGroup& area : groups)
        if (area.offenseBlock)
            Destroy(*area.offenseBlock);
    Frames(3);
    for (const glm::vec3& ground : grounds)
        EXPECT_TRUE(Reaches(layout.playerStart, ground)) << ground.x << ", " << ground.y << ", " << ground.z;
    for (ShopBase* shop : Active().FindObjectsOfType<ShopBase>())
        EXPECT_TRUE(Reaches(Front(*shop), layout.playerStart)) << Front(*shop).x << ", " << Front(*shop).z;
    for (const glm::vec3& place : layout.pickupPlaces)
        EXPECT_TRUE(Reaches(place, layout.playerStart)) << place.x << ", " << place.z;
}

/// The real match scenes of the lab map, booted from the menu.
class LabsSceneTest : public GameTest
{
protected:
    void TearDown() override
    {
        EXPECT_EQ(Log::ErrorCount(), 0) << Log::LastError();
        GameTest::TearDown();
    }
    void Open(const std::string& scene)
    {
        ASSERT_TRUE(BootToMenu());
        Eng().LoadScene(scene);
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
        // Whatever reaches the player does it no harm here.
        Health* health = Player::Instance()->GetHealth();
        health->SetMaxValue(1e9f);
        health->SetValue(1e9f);
    }
    static Transform& Body() { return Player::Instance()->GetTransform(); }
    /// Puts the player's feet at `feet`, turned to `yaw`.
    static void Place(glm::vec3 feet, float yaw)
    {
        Body().SetPosition(feet + glm::vec3(0, 0.95f, 0));
        Body().SetEulerAngles({0, yaw, 0});
    }
    void Use()
    {
        Input::Push(InputEvent::KeyDown(Key::F));
        Frames(1);
        Input::Push(InputEvent::KeyUp(Key::F));
        Frames(1);
    }
    /// Runs into the map's edge, straight ahead from `from` in each of `directions`, and
    /// gives the farthest point reached.
    void RunOutward(glm::vec3 from, int directions, const std::function<void(glm::vec3)>& check)
    {
        for (int i = 0; i < directions; ++i)
        {
            Place(from, 360.0f * static_cast<float>(i) / static_cast<float>(directions));
            Frames(2);
            Input::Push(InputEvent::KeyDown(Key::W));
            Input::Push(InputEvent::KeyDown(Key::LeftShift));
            for (int f = 0; f < 60 * 14; ++f)
            {
                Frames(1);
                if (f % 30 == 0)
                    check(Body().Position());
            }
            Input::Push(InputEvent::KeyUp(Key::W));
            Input::Push(InputEvent::KeyUp(Key::LeftShift));
            check(Body().Position());
        }
    }
};

// The whole opening through the real scene: the building's trigger opens the car, the button
// in it takes the player down with it, the dead outside go back to their pools unharmed, and
// only after the arrival do the waves start; another press starts no second ride.
TEST_F(LabsSceneTest, ThePlayerRidesTheCarDownToTheLabAndOnlyThenTheWavesStart)
{
    Open("sv_labs");
    auto* script = Eng().FindObjectOfType<SurvivalLabsEvents>();
    ASSERT_NE(script, nullptr);
    auto* mode = Eng().FindObjectOfType<SurvivalGameMode>();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->autoStart);
    EnemySpawner& spawner = *EnemySpawner::Instance();
    ASSERT_TRUE(RunUntil([&] { return spawner.zombies.size() >= 12; }, 10));
    EXPECT_EQ(script->zombieCount, static_cast<int>(spawner.zombies.size()));
    GameObject& car = *script->elevator;
    ASSERT_TRUE(script->labLight && script->defaultLight);
    EXPECT_TRUE(script->defaultLight->ActiveSelf());
    EXPECT_FALSE(script->labLight->ActiveSelf());

    // In at the door: the car opens.
    Place({0, 0, 26}, 0);
    ASSERT_TRUE(RunUntil([&] { return script->isElevatorOpened; }, 2));
    Seconds(1.5);
    EXPECT_EQ(script->elevatorAnimator->GetCurrentStateName(), "Opened");

    // Into the car, facing the button on its right wall, and press it.
    const glm::vec3 button = car.GetTransform().Find("ElevatorButton")->Position();
    Place({0.3f, 0, button.z}, 90);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            auto* shop = GameManager::Instance()->CurrentShop();
            return shop && &shop->Owner().GetTransform() == car.GetTransform().Find("ElevatorButton");
        },
        1));
    std::vector<Ref<Enemy>> outside(spawner.zombies.begin(), spawner.zombies.end());
    const int killed = mode->Killed();
    Use();
    ASSERT_TRUE(script->Riding());
    EXPECT_TRUE(script->elevatorBlocker->Enabled());
    EXPECT_FALSE(script->isElevatorOpened);
    Use(); // a second press changes nothing
    Seconds(1.4);
    EXPECT_EQ(script->elevatorAnimator->GetCurrentStateName(), "Closed");

    // The dead outside go back to the pools without dying as the car starts.
    ASSERT_TRUE(RunUntil([&] { return car.GetTransform().Position().y < -0.5f; }, 6));
    EXPECT_EQ(Body().Parent(), &car.GetTransform());
    for (const auto& zombie : outside)
    {
        ASSERT_TRUE(zombie);
        EXPECT_FALSE(zombie->Owner().ActiveSelf());
    }
    EXPECT_TRUE(spawner.zombies.empty());
    EXPECT_EQ(mode->Killed(), killed);
    EXPECT_EQ(script->m_ZombieKilledOutSide, 0);

    // Down with the car: the player stays on its floor all the way.
    float lowest = 0;
    while (car.GetTransform().Position().y > kLabFloor + 0.01f)
    {
        Frames(1);
        const float floor = car.GetTransform().Position().y;
        EXPECT_NEAR(Body().Position().y - floor, 0.95f, 0.55f);
        lowest = std::min(lowest, Body().Position().y);
        ASSERT_LT(Time::GameTime(), 1e6);
        if (lowest < kLabFloor - 5)
            FAIL() << "fell through";
    }
    // The car settles on the floor's exact height, and then the player is let go.
    ASSERT_TRUE(RunUntil([&] { return Body().Parent() == nullptr; }, 0.5));
    EXPECT_FLOAT_EQ(car.GetTransform().Position().y, kLabFloor);
    EXPECT_NEAR(Body().Position().y, kLabFloor + 0.95f, 0.3f);
    EXPECT_FALSE(script->defaultLight->ActiveSelf());
    EXPECT_TRUE(script->labLight->ActiveSelf());
    EXPECT_EQ(mode->Waves(), 0);
    const double arrived = Time::GameTime();

    // The doors open and the waves begin: 5 s for the chime and the doors, then the mode's
    // own preparation.
    ASSERT_TRUE(RunUntil([&] { return mode->Waves() == 1; }, 30));
    EXPECT_GT(Time::GameTime() - arrived, 5 + 10 - 0.5);
    EXPECT_TRUE(script->isElevatorOpened);
    EXPECT_TRUE(script->isElevatorBroken);
    EXPECT_EQ(script->bottomElevatorAnimator->GetCurrentStateName(), "Opened");
    EXPECT_FALSE(script->Riding());
    script->CloseElevatorAndGoDownToLabs(); // the button once more: no second ride
    Seconds(2);
    EXPECT_FALSE(script->Riding());
    EXPECT_FLOAT_EQ(car.GetTransform().Position().y, kLabFloor);
    EXPECT_TRUE(script->isElevatorOpened);

    // Out of the car into the lab, and the waves come down there.
    Place({0, kLabFloor, 31}, 180);
    ASSERT_TRUE(RunUntil([&] { return !spawner.zombies.empty(); }, 20));
    for (const auto& zombie : spawner.zombies)
        EXPECT_LT(zombie->GetTransform().Position().y, -20);
}

// Running flat out at the edges from the yard's middle and from the lab's hall, the player
// stays inside the map and on its ground; shoved half through the stair shaft's thin wall, as a
// crowd of the dead on a landing can, it stays on the landing's side, not in the void beyond.
TEST_F(LabsSceneTest, ThePlayerCannotLeaveTheYardOrTheLab)
{
    Open("df_labs");
    const float landing = kLabFloor / 8;
    for (glm::vec3 feet :
         {glm::vec3(30.25f, landing, 33), glm::vec3(23.75f, landing, 33), glm::vec3(27, landing, 34.1f)})
    {
        Place(feet, 0);
        Frames(120);
        const glm::vec3 p = Body().Position();
        EXPECT_TRUE(p.x > 23.6f && p.x < 30.4f && p.z < 34.4f) << p.x << ", " << p.z;
        EXPECT_GT(p.y, landing) << p.x << ", " << p.z;
        EXPECT_LT(p.y, landing + 2) << p.x << ", " << p.z;
    }
    RunOutward({0, kLabFloor, 7}, 8,
               [](glm::vec3 p)
               {
                   EXPECT_GT(p.y, kLabFloor - 0.3f);
                   EXPECT_LT(p.y, kLabFloor + 2);
                   EXPECT_TRUE(p.x > -30 && p.x < 30 && p.z > -10 && p.z < 34) << p.x << ", " << p.z;
               });
    Open("sv_labs");
    RunOutward({0, 0, 5}, 8,
               [](glm::vec3 p)
               {
                   EXPECT_GT(p.y, -0.3f);
                   EXPECT_LT(p.y, 3);
                   EXPECT_TRUE(p.x > -36 && p.x < 36 && p.z > -30 && p.z < 46) << p.x << ", " << p.z;
               });
}
