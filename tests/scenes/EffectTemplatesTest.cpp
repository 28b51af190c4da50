#include "../platform/core/EngineFixture.h"

#include "scenes/EffectTemplates.h"

#include "foundation/PoolManager.h"
#include "foundation/VFXGenerator.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

using namespace engine;
using TessarokGame::BloodType;
using TessarokGame::VFX::VFXGenerator;

class EffectTemplatesTest : public EngineTest
{
protected:
    PoolManager& Pools(std::function<void(GameObject&)> addCaseRules = {})
    {
        // The hit effects sound from the content's impacts.
        Application::SetContentPath(TESSAROK_CONTENT_DIR);
        auto& pools = Active().CreateObject("Pools").AddComponent<PoolManager>();
        AddEffectPools(pools, std::move(addCaseRules));
        Frames(1);
        return pools;
    }

    static int Particles(GameObject& o)
    {
        int n = 0;
        for (auto* p : o.GetComponentsInChildren<ParticleSystem>())
            n += p->ParticleCount();
        return n;
    }
};

// Blood and sparks come from their pools where a hit asks, burst at once, and go back to the
// pools when their second is over. A ricochet's sparks fly out of the surface.
TEST_F(EffectTemplatesTest, HitEffectsBurstWhereAskedAndGoBack)
{
    auto& pools = Pools();
    VFXGenerator::CreateBlood(BloodType::Blood, {1, 1, 1}, glm::quat(1, 0, 0, 0));
    VFXGenerator::CreateRicochet({0, 1, 5}, {0, 0, -1});
    Frames(2);
    GameObject& blood = *pools.GetPoolGroup("Blood")->objectList[0].Get();
    GameObject& spark = *pools.GetPoolGroup("Spark")->objectList[0].Get();
    ASSERT_TRUE(blood.ActiveSelf());
    ASSERT_TRUE(spark.ActiveSelf());
    EXPECT_GT(Particles(blood), 10);
    EXPECT_GT(Particles(spark), 10);
    glm::vec3 mean(0);
    for (const auto& p : spark.GetComponent<ParticleSystem>()->Particles())
        mean += glm::normalize(p.velocity);
    mean /= static_cast<float>(spark.GetComponent<ParticleSystem>()->ParticleCount());
    EXPECT_LT(mean.z, -0.5f) << "out of the wall, towards the shooter";
    Seconds(1.1);
    EXPECT_FALSE(blood.ActiveSelf());
    EXPECT_FALSE(spark.ActiveSelf());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A case carries a body and a collider, its four models with only the pistol case shown, and
// whatever components its rules add.
TEST_F(EffectTemplatesTest, CaseCarriesItsModelsAndItsRules)
{
    int ruled = 0;
    auto& pools = Pools([&](GameObject&) { ++ruled; });
    GameObject& c = pools.Get("Case", {0, 2, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_NE(c.GetComponent<Rigidbody>(), nullptr);
    EXPECT_NE(c.GetComponent<Collider>(), nullptr);
    EXPECT_EQ(ruled, static_cast<int>(pools.GetPoolGroup("Case")->objectList.size()));
    for (const char* name : {"PistolCase", "RifleCase", "ShellCase", "XM25GrenadeCase"})
    {
        Transform* model = c.GetTransform().Find(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_EQ(model->Owner().ActiveSelf(), std::string(name) == "PistolCase") << name;
    }
}
