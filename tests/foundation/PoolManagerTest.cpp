/*
 * Checks the object pools: how they are filled and extended, the order of the hooks on pooled
 * objects, timed returns, and the effects built on top of them. A recording component in the
 * pooled prefab notes each hook as it runs, so a test can read the life of a copy from its list.
 * The groups must be in place before the frame that starts the manager, which makes the first
 * copies.
 */
#include "../platform/core/EngineFixture.h"

#include "foundation/PoolManager.h"
#include "foundation/VFXGenerator.h"
#include "support/LogCapture.h"

using namespace engine;

namespace
{
struct Pooled : Component, IPooledObject
{
    std::vector<std::string> hooks;
    // A start value that no test uses as a position, so a hook that never ran cannot pass for a
    // correct placement.
    glm::vec3 positionBeforeActive{-1};
    void OnPooledObjectInstantiated() override { hooks.push_back("instantiated"); }
    void OnPooledObjectBeforeActive() override
    {
        hooks.push_back("before");
        positionBeforeActive = GetTransform().Position();
    }
    void OnPooledObjectAfterActive() override { hooks.push_back("after"); }
    void OnPooledObjectReturn() override { hooks.push_back("return"); }
};

Prefab PooledPrefab(const std::string& name)
{
    // The name is captured by value because the prefab calls this function long after PooledPrefab
    // has returned.
    return {name,
            [name](Scene& s) -> GameObject&
            {
                auto& o = s.CreateObject(name);
                o.AddComponent<Pooled>();
                return o;
            }};
}

std::shared_ptr<PoolGroup> Group(const std::string& name, int size, int extend)
{
    auto g = std::make_shared<PoolGroup>();
    g->name = name;
    g->targetTemplate = PooledPrefab(name);
    g->defaultSize = size;
    g->extendSize = extend;
    return g;
}
} // namespace

class PoolManagerTest : public EngineTest
{
protected:
    PoolManager& Make()
    {
        auto& pools = Active().CreateObject("Pools").AddComponent<PoolManager>();
        pools.m_PoolGroups = {Group("Zombie1", 2, 3), Group("Spark", 10, 10)};
        // Zombie1 is in both lists with different sizes, 2 and 5, so a test can tell which of the
        // two is found.
        pools.m_SceneOnlyPoolGroups = {Group("Zombie1", 5, 5), Group("Blood", 10, 10)};
        Frames(1);
        return pools;
    }
};

TEST_F(PoolManagerTest, ExtendsOnceByExtendSizeWhenEmpty)
{
    auto& pools = Make();
    ASSERT_EQ(PoolManager::Instance(), &pools);
    auto* group = pools.GetPoolGroup("Zombie1");
    ASSERT_EQ(group->defaultSize, 2); // the first group of that name wins
    pools.Get("Zombie1");
    pools.Get("Zombie1");
    EXPECT_EQ(group->objectList.size(), 2u);
    // Capturing starts once the two ready copies are out, so the count covers the third request
    // alone.
    LogCapture log;
    auto& third = pools.Get("Zombie1");
    // 2 copies plus an extension of 3 make 5. The new ones follow the old, so the third request
    // gets index 2.
    EXPECT_EQ(group->objectList.size(), 5u);
    EXPECT_EQ(&third, group->objectList[2].Get()); // the first of the new ones
    EXPECT_EQ(log.Count("Extending Pool for: Zombie1"), 1);
    try
    {
        pools.Get("Nope");
        ADD_FAILURE();
    }
    catch (const Exception& e)
    {
        EXPECT_EQ(std::string(e.what()), "Can't find PoolGroup named Nope");
    }
}

TEST_F(PoolManagerTest, HooksRunInOrderAndPlacementPrecedesThem)
{
    auto& pools = Make();
    auto& copy = pools.Get("Zombie1", {1, 2, 3}, glm::quat(1, 0, 0, 0));
    auto* pooled = copy.GetComponent<Pooled>();
    EXPECT_EQ(pooled->positionBeforeActive, glm::vec3(1, 2, 3));
    pools.Return(copy);
    // The first hook ran when the pool was filled and the next two when the copy was taken. The
    // copy is already at its position when the "before" hook runs.
    EXPECT_EQ(pooled->hooks, (std::vector<std::string>{"instantiated", "before", "after", "return"}));
    EXPECT_FALSE(copy.ActiveSelf());
}

TEST_F(PoolManagerTest, LaterTimedReturnReplacesEarlierAndImmediateCancels)
{
    auto& pools = Make();
    auto& a = pools.Get("Spark");
    pools.Return(a, 2);
    Seconds(1);
    // Moves the due time from 2 s to 3 s. The checks at 2.5 s and 3.1 s fall on either side of it.
    pools.Return(a, 2);
    Seconds(1.5);
    EXPECT_TRUE(a.ActiveSelf()); // 2.5 s after the first call
    Seconds(0.6);
    EXPECT_FALSE(a.ActiveSelf()); // 3 s after the first call
    auto* pooled = a.GetComponent<Pooled>();
    // One return hook shows that the replaced timer did not fire as well.
    EXPECT_EQ(std::count(pooled->hooks.begin(), pooled->hooks.end(), "return"), 1);

    auto& b = pools.Get("Spark");
    pools.Return(b, 1);
    pools.Return(b);
    // Taken after the immediate return. The timer set for 1 s would add another hook during the 2
    // s wait if it were still running.
    auto hooks = b.GetComponent<Pooled>()->hooks.size();
    Seconds(2);
    EXPECT_EQ(b.GetComponent<Pooled>()->hooks.size(), hooks); // not returned a second time
}

TEST_F(PoolManagerTest, ExplosionKeepsItsScaleAndEffectsReturnThemselves)
{
    auto& pools = Active().CreateObject("Pools").AddComponent<PoolManager>();
    // One copy per group, so index 0 is sure to be the one the effect takes.
    pools.m_PoolGroups = {Group("Explosion", 1, 1), Group("Spark", 1, 1)};
    Frames(1);
    TessarokGame::VFX::VFXGenerator::CreateExplosion({0, 0, 0}, glm::quat(1, 0, 0, 0), 2);
    auto* explosion = pools.GetPoolGroup("Explosion")->objectList[0].Get();
    EXPECT_EQ(explosion->GetTransform().LocalScale(), glm::vec3(2));
    TessarokGame::VFX::VFXGenerator::CreateRicochet({0, 0, 0}, {0, 1, 0});
    auto* spark = pools.GetPoolGroup("Spark")->objectList[0].Get();
    glm::vec3 forward = spark->GetTransform().Forward();
    // The spark's forward axis is turned to the given direction, straight up here.
    EXPECT_NEAR(forward.y, 1, 1e-5);
    // The spark is back within 1.1 s while the explosion is still out; by 2.1 s the explosion has
    // returned too.
    Seconds(1.1);
    EXPECT_FALSE(spark->ActiveSelf());
    EXPECT_TRUE(explosion->ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(explosion->ActiveSelf());
    // A blood type with no matching case raises an error instead of falling back to some effect.
    EXPECT_THROW(
        TessarokGame::VFX::VFXGenerator::CreateBlood(static_cast<TessarokGame::BloodType>(7), {}, {}),
        Exception);
}
