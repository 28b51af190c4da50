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

#include <glm/glm.hpp>

#include <string>

using namespace engine;

/// Every match scene that the game has, through the real scene: the dead can reach the player
/// from every spawn place, the player can reach every shop, and walking off in any direction
/// neither leaves the map, nor falls through it, nor ends where the dead cannot follow.
class MapContentTest : public GameTest, public ::testing::WithParamInterface<const char*>
{
protected:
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
