#include "../platform/core/EngineFixture.h"

#include "foundation/PoolManager.h"
#include "foundation/PooledParticle.h"
#include "foundation/VFXGenerator.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;

namespace
{
/// A pool of one burst effect: ten particles at the start of a one-second cycle.
std::shared_ptr<PoolGroup> EffectGroup(const std::string& name, bool withEffect = true)
{
    auto g = std::make_shared<PoolGroup>();
    g->name = name;
    g->defaultSize = 1;
    g->extendSize = 1;
    g->targetTemplate = {name,
                         [name, withEffect](Scene& s) -> GameObject&
                         {
                             auto& o = s.CreateObject(name);
                             if (withEffect)
                             {
                                 auto& p = o.AddComponent<ParticleSystem>();
                                 p.looping = false;
                                 p.duration = 1;
                                 p.rateOverTime = 0;
                                 p.startLifetime = {3, 3};
                                 p.bursts = {{0, 10, 10}};
                                 p.simulationSpace = ParticleSpace::World;
                             }
                             o.AddComponent<PooledParticle>();
                             return o;
                         }};
    return g;
}
} // namespace

class PooledParticleTest : public EngineTest
{
protected:
    PoolManager& Pools()
    {
        auto& pools = Active().CreateObject("Pools").AddComponent<PoolManager>();
        pools.m_PoolGroups = {EffectGroup("Spark"), EffectGroup("Explosion"), EffectGroup("Bare", false)};
        Frames(1);
        return pools;
    }
};

// The effect is found when the copy is made; each time the copy is taken it is back at its own
// size and plays from the start, however far its last play had gone.
TEST_F(PooledParticleTest, TakenCopyPlaysFromTheStartAtItsOwnSize)
{
    auto& pools = Pools();
    GameObject& copy = *pools.GetPoolGroup("Spark")->objectList[0].Get();
    auto* pooled = copy.GetComponent<PooledParticle>();
    auto* effect = copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(pooled->m_ParticleSystem, effect);

    GameObject& first = pools.Get("Spark");
    ASSERT_EQ(&first, &copy);
    Frames(1);
    EXPECT_EQ(effect->ParticleCount(), 10);
    Seconds(0.5);
    EXPECT_GT(effect->Time(), 0.4f);
    // Still playing when taken again (taken while out): the cycle restarts and bursts anew.
    copy.GetTransform().SetLocalScale({3, 3, 3});
    pooled->OnPooledObjectAfterActive();
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(1));
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->Time(), 0.0f);
    Frames(1);
    EXPECT_EQ(effect->ParticleCount(), 20) << "a second burst beside the first one's particles";

    // Given back and taken again: the old particles are gone, a fresh burst plays.
    copy.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    pools.Return(copy);
    EXPECT_EQ(effect->ParticleCount(), 0);
    GameObject& again = pools.Get("Spark", {4, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(&again, &copy);
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(1));
    Frames(1);
    EXPECT_EQ(effect->ParticleCount(), 10);
    EXPECT_NEAR(effect->Particles()[0].position.x, 4, 0.5f) << "played where it was placed";
}

// An explosion is scaled after the copy is taken, so it keeps the scale asked for although the
// pooled effect resets its size on activation; a copy without an effect is taken all the same.
TEST_F(PooledParticleTest, ExplosionKeepsItsScaleAndBareCopiesWork)
{
    auto& pools = Pools();
    TessarokGame::VFX::VFXGenerator::CreateExplosion({0, 0, 0}, glm::quat(1, 0, 0, 0), 2);
    GameObject& explosion = *pools.GetPoolGroup("Explosion")->objectList[0].Get();
    EXPECT_EQ(explosion.GetTransform().LocalScale(), glm::vec3(2));
    EXPECT_TRUE(explosion.GetComponent<ParticleSystem>()->IsPlaying());

    GameObject& bare = pools.Get("Bare");
    EXPECT_EQ(bare.GetComponent<PooledParticle>()->m_ParticleSystem, nullptr);
    EXPECT_TRUE(bare.ActiveSelf());
    EXPECT_EQ(Log::ErrorCount(), 0);
}
