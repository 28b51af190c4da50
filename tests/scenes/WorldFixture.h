#pragma once

#include "platform/physics/PhysicsFixture.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "foundation/GlobalData.h"
#include "foundation/PoolManager.h"
#include "platform/core/Application.h"
#include "platform/core/Random.h"
#include "profile/PlayerDataManager.h"
#include "scenes/ItemTemplates.h"
#include "scenes/ZombieTemplates.h"
#include "scenes/art/IslandMap.h"

#include <string>

/// An engine with the game's content folder, a fresh profile, and the builders of the
/// island, the zombie pools and a target standing in for the player. Fails on any error that
/// the test did not expect.
class WorldTest : public PhysicsTest
{
protected:
    void SetUp() override
    {
        PhysicsTest::SetUp();
        engine::Application::SetContentPath(TESSAROK_CONTENT_DIR);
        engine::Random::Seed(11);
        GlobalData::Reset();
        PlayerData profile;
        profile.skills = PlayerDataManager::CreateInitialSkillGroups();
        PlayerDataManager::SetSavedData(profile);
    }
    void TearDown() override
    {
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
        PhysicsTest::TearDown();
    }

    MapLayout Island()
    {
        Eng().BeginBuild();
        MapLayout layout = BuildIslandMap(Active());
        Eng().EndBuild();
        return layout;
    }

    PoolManager& Pools()
    {
        Eng().BeginBuild();
        auto& pools = Active().CreateObject("Pools").AddComponent<PoolManager>();
        ZombieTemplates::AddPools(pools);
        // What dying mutants take: the pickups and the bomber's blood burst.
        ItemTemplates::AddPools(pools);
        Eng().EndBuild();
        return pools;
    }

    /// The player's stand-in: a `Health` of 100000 at `at`.
    Health& Target(const glm::vec3& at)
    {
        Eng().BeginBuild();
        auto& object = Active().CreateObject("Player");
        object.GetTransform().SetPosition(at);
        auto& health = object.AddComponent<Health>();
        health.SetMaxValue(100000);
        health.SetValue(100000);
        Eng().EndBuild();
        return health;
    }

    static Health& Zone(Enemy& zombie, const std::string& name)
    {
        return *zombie.GetTransform().FindDeep(name)->Owner().GetComponent<Health>();
    }
    static float Flat(const glm::vec3& a, const glm::vec3& b)
    {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
};
