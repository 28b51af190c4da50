#include "support/GameFixture.h"

#include "combatants/BoostManager.h"
#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/GlobalData.h"
#include "match/DefenseGameMode.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/OffenseGameMode.h"
#include "match/SpawnPoint.h"
#include "match/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/ui/Text.h"
#include "profile/GameResultData.h"
#include "profile/PlayerDataManager.h"
#include "scenes/art/IslandMap.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace
{
/// Walks `zombie` straight into `at` (the agent's own place too, or it would pull it back).
void Put(Enemy& zombie, glm::vec3 at)
{
    if (auto* agent = zombie.Owner().GetComponent<NavMeshAgent>())
        agent->Warp(at);
    zombie.GetTransform().SetPosition(at);
}

Enemy* LiveZombie()
{
    for (auto& ref : EnemySpawner::Instance()->zombies)
        if (ref && !ref->Dead())
            return ref.Get();
    return nullptr;
}
} // namespace

/// The island's Defense: three gates in the palisade, each an entry area. A zombie that walks
/// into one breaches it; the first two breaches say so and lower the count, the third kills
/// the player even behind a full damage reduction, and the uncleared match pays nothing for the
/// areas.
TEST_F(GameTest, OnTheIslandsDefenseEachGateFallsToAZombieAndTheThirdKillsThePlayer)
{
    ASSERT_TRUE(BootToMenu());
    GlobalData::Mode = TessarokGame::Mode::Defense;
    Eng().LoadScene("df_island");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    auto* mode = Eng().FindObjectOfType<DefenseGameMode>();
    ASSERT_TRUE(mode);
    ASSERT_TRUE(RunUntil([&] { return mode->defendAreas == 3; }, 2));
    EXPECT_EQ(mode->defended, 3);
    ASSERT_TRUE(RunUntil([] { return LiveZombie() != nullptr; }, 20));
    ASSERT_TRUE(BoostManager::Instance());
    BoostManager::Instance()->GiveDamageReductionBoost(1.5f, 1000);

    for (int k = 0; k < 3; ++k)
    {
        SCOPED_TRACE(k);
        auto entries = Eng().FindObjectsOfType<DefenseEntry>();
        ASSERT_EQ(entries.size(), static_cast<std::size_t>(3 - k));
        Enemy* zombie = LiveZombie();
        ASSERT_TRUE(zombie);
        Ref<GameObject> area(entries.front()->GetTransform().Parent()->Owner());
        Put(*zombie, entries.front()->GetTransform().Position() - glm::vec3(0, 1.5f, 0));
        ASSERT_TRUE(RunUntil([&] { return mode->breached == k + 1; }, 1));
        Frames(1);
        EXPECT_FALSE(area) << "the area went with its sign";
        EXPECT_EQ(Eng().FindObjectsOfType<DefenseEntry>().size(), static_cast<std::size_t>(2 - k));
        if (k < 2)
        {
            EXPECT_EQ(mode->defended, 2 - k);
            EXPECT_EQ(UIManager::Instance()->infoText->text, "An entry point has been breached!");
            EXPECT_FALSE(Player::Instance()->GetHealth()->isDead);
        }
    }
    EXPECT_EQ(mode->defended, 1); // the last area is not counted off
    EXPECT_TRUE(Player::Instance()->GetHealth()->isDead);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GameResult"; }, 30));
    ASSERT_TRUE(GlobalData::GameResultData);
    EXPECT_FALSE(GlobalData::GameResultData->Cleared);
}

/// Every way from the surf to the fire runs through a gate: each Normal spawn point's path to
/// the player start goes through the middle of one of the entry areas, just inside its gate.
TEST_F(GameTest, OnTheIslandsDefenseEveryPathInRunsThroughAGate)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("df_island");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    const glm::vec3 start = Player::Instance()->GetTransform().Position();
    std::vector<glm::vec3> gates;
    for (auto* entry : Eng().FindObjectsOfType<DefenseEntry>())
        gates.push_back(entry->GetTransform().Position());
    ASSERT_EQ(gates.size(), 3u);
    int points = 0;
    for (auto* point : Eng().FindObjectsOfType<SpawnPoint>())
    {
        if (point->spawnType != SpawnType::Normal)
            continue;
        ++points;
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(point->GetTransform().Position(), start, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        // Where the path crosses the radius of the areas' lines, it is in one of them.
        const float line = glm::length(glm::vec2(gates.front().x, gates.front().z));
        bool throughGate = false;
        for (std::size_t i = 1; i < path.corners.size(); ++i)
        {
            const glm::vec3 a = path.corners[i - 1], b = path.corners[i];
            const float ra = glm::length(glm::vec2(a.x, a.z)), rb = glm::length(glm::vec2(b.x, b.z));
            if ((ra - line) * (rb - line) > 0)
                continue;
            const glm::vec3 cross = a + (b - a) * ((ra - line) / (ra - rb));
            for (const glm::vec3& gate : gates)
                throughGate = throughGate ||
                              glm::distance(glm::vec2(cross.x, cross.z), glm::vec2(gate.x, gate.z)) < 2.1f;
        }
        EXPECT_TRUE(throughGate) << point->GetTransform().Position().x << ", "
                                 << point->GetTransform().Position().z;
    }
    EXPECT_GE(points, 6);
}

/// The island's Offense: four areas in order. While a barrier stands no path leads from the
/// next area's spawn places to the player; when its area is cleared the barrier goes, the way
/// opens, and walking into the next area's entry lets that area start.
TEST_F(GameTest, OnTheIslandsOffenseABarrierHoldsUntilItsAreaIsClearedAndTheEntryStartsTheNext)
{
    ASSERT_TRUE(BootToMenu());
    GlobalData::Mode = TessarokGame::Mode::Offense;
    Eng().LoadScene("of_island");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    auto* mode = Eng().FindObjectOfType<OffenseGameMode>();
    ASSERT_TRUE(mode);
    ASSERT_GE(mode->offenseGroup.size(), 4u);
    EXPECT_FALSE(mode->offenseGroup.back().offenseBlock);
    const glm::vec3 start = Player::Instance()->GetTransform().Position();
    auto reaches = [&](Transform* from)
    {
        NavMeshPath path;
        return NavMesh::CalculatePath(from->Position(), start, path) &&
               path.status == NavMeshPathStatus::PathComplete;
    };
    Frames(2); // the barriers cut the mesh at the next physics step
    for (Transform* place : mode->offenseGroup[0].enemySpawners)
        EXPECT_TRUE(reaches(place));
    for (std::size_t k = 1; k < mode->offenseGroup.size(); ++k)
        for (Transform* place : mode->offenseGroup[k].enemySpawners)
            EXPECT_FALSE(reaches(place)) << "area " << k;

    // Clear the first area by killing its zombies as they come.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            for (auto& ref : std::vector<Ref<Enemy>>(EnemySpawner::Instance()->zombies))
                if (ref && !ref->Dead())
                    ref->MainHealth()->TakeDamage(1e6f, DamageType::BallisticPistol);
            return mode->allKilled;
        },
        300));
    GameObject* barrier = mode->offenseGroup[0].offenseBlock.Get();
    ASSERT_TRUE(barrier);
    const glm::vec3 barrierAt = barrier->GetTransform().Position();
    ASSERT_TRUE(RunUntil([&] { return !mode->offenseGroup[0].offenseBlock || barrier->IsDestroyed(); }, 2));
    Frames(3);
    for (Transform* place : mode->offenseGroup[1].enemySpawners)
        EXPECT_TRUE(reaches(place));
    for (Transform* place : mode->offenseGroup[2].enemySpawners)
        EXPECT_FALSE(reaches(place));

    // The player walks into the next area's entry, just past the fallen barrier.
    auto entries = Eng().FindObjectsOfType<OffenseEntry>();
    ASSERT_EQ(entries.size(), 3u);
    OffenseEntry* nearest = entries.front();
    for (OffenseEntry* e : entries)
        if (glm::distance(e->GetTransform().Position(), barrierAt) <
            glm::distance(nearest->GetTransform().Position(), barrierAt))
            nearest = e;
    EXPECT_LT(glm::distance(nearest->GetTransform().Position(), barrierAt), 5);
    Player::Instance()->GetTransform().SetPosition(nearest->GetTransform().Position() -
                                                   glm::vec3(0, 0.6f, 0));
    ASSERT_TRUE(RunUntil([&] { return mode->isInOffensePosition; }, 2));
    ASSERT_TRUE(RunUntil([&] { return mode->progressed == 1; }, 8));
    EXPECT_EQ(mode->secured, 1);
    EXPECT_EQ(Eng().FindObjectsOfType<OffenseEntry>().size(), 2u);
}

/// A Defense whose kill target is reached ends through the fade and the game over, and the
/// result holds the cleared mission with the areas still standing; an Offense cleared to its
/// last area holds the areas secured (the last one adds none).
TEST_F(GameTest, OnTheIslandACompletedDefenseAndOffenseReachTheResultCleared)
{
    ASSERT_TRUE(BootToMenu());
    auto killAll = []
    {
        for (auto& ref : std::vector<Ref<Enemy>>(EnemySpawner::Instance()->zombies))
            if (ref && !ref->Dead())
                ref->MainHealth()->TakeDamage(1e6f, DamageType::BallisticPistol);
    };

    GlobalData::Mode = TessarokGame::Mode::Defense;
    Eng().LoadScene("df_island");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    auto* defense = Eng().FindObjectOfType<DefenseGameMode>();
    ASSERT_TRUE(defense);
    defense->zombiesToKill = 4;
    ASSERT_TRUE(RunUntil(
        [&]
        {
            killAll();
            return defense->Clear();
        },
        60));
    const double cleared = Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() != "df_island"; }, 20));
    EXPECT_GE(Time::GameTime() - cleared, 6 - 0.1); // 5 s, then the fade's second
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GameResult"; }, 30));
    ASSERT_TRUE(GlobalData::GameResultData);
    EXPECT_TRUE(GlobalData::GameResultData->Cleared);
    EXPECT_EQ(GlobalData::GameResultData->Defended, 3);

    GlobalData::Mode = TessarokGame::Mode::Offense;
    Eng().LoadScene("of_island");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    auto* offense = Eng().FindObjectOfType<OffenseGameMode>();
    ASSERT_TRUE(offense);
    for (OffenseGroup& area : offense->offenseGroup)
        area.zombiesToKill = 2;
    const int areas = static_cast<int>(offense->offenseGroup.size());
    ASSERT_TRUE(RunUntil(
        [&]
        {
            killAll();
            if (offense->allKilled && !offense->isInOffensePosition)
                offense->isInOffensePosition = true; // as the player walking into the next entry
            return offense->Clear();
        },
        400));
    EXPECT_EQ(offense->secured, areas - 1);
    EXPECT_FALSE(Player::Instance()->GetHealth()->isDead);
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() != "of_island"; }, 20));
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GameResult"; }, 40));
    EXPECT_FALSE(GlobalData::GameResultData->Cleared); // the record's flag is Defense's alone
    EXPECT_EQ(GlobalData::GameResultData->Secured, areas - 1);
}

/// Sprinting straight out to sea, the real player stays within the shore's ring and on the
/// sea floor, all round the island.
TEST_F(GameTest, TheIslandsShoreKeepsThePlayerIn)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("sv_island");
    ASSERT_TRUE(RunUntil([] { return Player::Instance() != nullptr; }));
    Seconds(1);
    for (float degrees = 0; degrees < 360; degrees += 22.5f)
    {
        SCOPED_TRACE(degrees);
        const float a = glm::radians(degrees);
        const glm::vec3 out{std::cos(a), 0, std::sin(a)};
        Transform& body = Player::Instance()->GetTransform();
        body.SetPosition(out * 30.0f + glm::vec3(0, 1, 0));
        body.SetEulerAngles({0, glm::degrees(std::atan2(out.x, out.z)), 0});
        Frames(2);
        engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::W));
        engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::LeftShift));
        Seconds(5);
        engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::LeftShift));
        engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::W));
        Frames(2);
        const glm::vec3 p = body.Position();
        EXPECT_LT(std::sqrt(p.x * p.x + p.z * p.z), 50.0f);
        EXPECT_GT(p.y, -1.5f);
    }
}

/// Hugging the ring all the way round, pressed outward while running along it in each
/// direction, the real player neither gets past it nor sticks on it: the ring's radius changes
/// fastest where the shore's bays meet its points, and that is where its walls could leave a
/// gap or a ledge. A rock in the surf or the wading dead may bar the way along the ring; the
/// runner then goes round inland, as a player would.
TEST_F(GameTest, TheIslandsShoreHasNoGapAllRound)
{
    ASSERT_TRUE(BootToMenu());
    Eng().LoadScene("sv_island");
    ASSERT_TRUE(RunUntil([] { return Player::Instance() != nullptr; }));
    // The waves come on meanwhile: their blows land but take nothing.
    Player::Instance()->GetHealth()->SetDamageParameterFunction([](float) { return 0.0f; });
    Seconds(1);
    constexpr float kTurn = 2 * glm::pi<float>();
    for (float way : {1.0f, -1.0f})
    {
        SCOPED_TRACE(way);
        Transform& body = Player::Instance()->GetTransform();
        body.SetPosition({30, 1, 0});
        Frames(2);
        engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::W));
        engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::LeftShift));
        float turned = 0, last = 0, beyond = -100, lowest = 1;
        float checked = 0, checkedAt = 0, inlandUntil = -1;
        RunUntil(
            [&]
            {
                const glm::vec3 p = body.Position();
                const float a = std::atan2(p.z, p.x);
                turned += way * (std::remainder(a - last, kTurn));
                last = a;
                beyond = std::max(beyond, std::hypot(p.x, p.z) - IslandRingRadius(a));
                lowest = std::min(lowest, p.y);
                const auto now = static_cast<float>(engine::Time::GameTime());
                if (now - checkedAt > 1)
                {
                    if (turned - checked < 0.02f)
                        inlandUntil = now + 1.5f;
                    checked = turned;
                    checkedAt = now;
                }
                // Mostly along the ring, partly out to sea, or inland round what bars the way.
                const glm::vec3 out{std::cos(a), 0, std::sin(a)},
                    along{-std::sin(a) * way, 0, std::cos(a) * way};
                const glm::vec3 go = now < inlandUntil ? along * 0.3f - out : out * 0.5f + along;
                body.SetEulerAngles({0, glm::degrees(std::atan2(go.x, go.z)), 0});
                return turned > kTurn || beyond > 1;
            },
            240);
        engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::LeftShift));
        engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::W));
        Frames(2);
        EXPECT_LT(beyond, 0.0f) << "past the ring at " << body.Position().x << ", " << body.Position().z;
        EXPECT_GT(turned, kTurn) << "stuck at " << body.Position().x << ", " << body.Position().z;
        EXPECT_GT(lowest, -1.5f);
    }
}
