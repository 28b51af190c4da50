#include "../platform/render/SceneFixture.h"

#include "foundation/PoolManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ItemTemplates.h"
#include "weapons/PooledCase.h"

using namespace engine;

/// The pickups and the four cases on sand, as the player sees them at his feet.
TEST_F(SceneTest, PickupsAndCasesReadAtTheirSizes)
{
    Sky({35, -140, 0});
    auto& ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, Color::Rgb(0xD9BF8A));
    ground.Owner().AddComponent<BoxCollider>().size = {20, 1, 20};
    MainCamera({0, 0.95f, -1.35f}, {34, 0, 0}).fieldOfView = 40;
    auto& pools = Active().CreateObject("Pools").AddComponent<PoolManager>();
    ItemTemplates::AddPools(pools);
    Draw();

    pools.Get("AmmoBox", {-0.25f, 0.02f, 0.05f}, Transform::EulerToQuat({0, 20, 0}));
    pools.Get("AmmoHandGrenade", {0.28f, 0.02f, -0.05f}, Transform::EulerToQuat({0, -30, 0}));
    const CaseType kinds[] = {CaseType::Pistol, CaseType::Rifle, CaseType::Shell, CaseType::XM25Grenade};
    for (int i = 0; i < 4; ++i)
    {
        auto& c = pools.Get("Case", {-0.3f + 0.2f * static_cast<float>(i), 0.05f, -0.4f},
                            Transform::EulerToQuat({0, 0, 0}));
        c.GetComponent<PooledCase>()->SetCaseType(kinds[i]);
        c.GetTransform().SetLocalScale(glm::vec3(2)); // close enough to tell apart
    }
    for (int i = 0; i < 40; ++i)
        Draw();
    m_Scene->SaveScreenshot(PicturePath("ItemTemplates.png"));
    auto pixels = Draw();
    // The olive can fills the left of the middle.
    const Pixel can = At(pixels, 470, 330);
    EXPECT_LT(can[2], can[1]) << "olive, not sky or sand";
}
