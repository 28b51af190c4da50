/*
 * Checks how graphic and control settings travel from the settings store through their managers to
 * the camera and render settings. Setters change the manager's own values, Apply pushes them to
 * the renderer, Save writes them to the store, and Load reads them back. Apply leaves the
 * platform's values alone in the menu scene, so tests that look at its effect first enter a small
 * scene with a main camera.
 */
#include "support/GameFixture.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GraphicManager.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/storage/SettingsStore.h"

using namespace TessarokGame::Graphic;

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

/// A match-like scene: a main camera with an anti-aliasing filter.
void BuildView(engine::Scene& scene)
{
    auto& camera = scene.CreateObject("Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    // Starts switched off, so finding it on later proves that the settings were applied.
    camera.AddComponent<engine::FxaaFilter>().SetEnabled(false);
}
} // namespace

class GraphicSettingsTest : public GameTest
{
protected:
    void Ready()
    {
        ASSERT_TRUE(RunUntil([] { return DependencyController::IsLoaded(GraphicManager::kClassName); }));
    }
    engine::Camera* EnterView()
    {
        Eng().RegisterScene("View", BuildView);
        AsyncSceneLoader::LoadScene("View");
        // A fatal assertion needs a function that returns void; this one returns the camera, so
        // the caller checks for null instead.
        EXPECT_TRUE(RunUntil([&] { return ActiveScene() == "View"; }));
        return engine::Camera::Main();
    }
};

TEST_F(GraphicSettingsTest, FirstRunStoresMediumButAMissingKeyReadsLong)
{
    Boot();
    Ready();
    // The fallback of -1 tells a missing key from a stored value.
    EXPECT_EQ(Store().GetInt("GraphicRenderingDistance", -1), 1);
    EXPECT_EQ(GraphicManager::Instance()->RenderingDistance(), GraphicRenderingDistance::Medium);
    EXPECT_TRUE(Store().HasKey("FireMode")); // present from the first moment
    EXPECT_TRUE(GameSettingManager::Instance()->AutoFire());

    // Two defaults are at work: the first run writes Medium, while loading without the key falls
    // back to Long.
    Store().DeleteKey("GraphicRenderingDistance");
    GraphicManager::Instance()->Load();
    EXPECT_EQ(GraphicManager::Instance()->RenderingDistance(), GraphicRenderingDistance::Long);
}

TEST_F(GraphicSettingsTest, TheChosenQualityHoldsFromTheStartInTheMenuToo)
{
    Boot();
    Ready();
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 4) << "the first run's level";
    GraphicManager::Instance()->SetQuality(GraphicQuality::VeryLow);
    // Without the save, the restart would bring back the stored level 4 instead of VeryLow, which
    // is level 0.
    GraphicManager::Instance()->Save();
    Restart();
    Ready();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Main"; }));
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 0);
}

TEST_F(GraphicSettingsTest, AppliedAfterEverySceneLoadButNotInTheMenu)
{
    Boot();
    Ready();
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Main"; }));
    // Differs from the 4 held by the manager, so an Apply that took effect in the menu would show.
    engine::RenderSettings::SetQualityLevel(1);
    GraphicManager::Instance()->Apply(); // the menu keeps what the platform has
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 1);

    auto* camera = EnterView();
    ASSERT_NE(camera, nullptr);
    // No Apply is called here: entering the scene is enough to bring in level 4 and the Medium
    // distance with its range of 100 and fog of 0.05.
    EXPECT_EQ(engine::RenderSettings::QualityLevel(), 4);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 100);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), 0.05f);
    EXPECT_TRUE(camera->Owner().GetComponent<engine::FxaaFilter>()->Enabled());

    // A shorter view goes with denser fog: 250 with 0.03, 100 with 0.05, 50 with 0.06.
    struct Case
    {
        GraphicRenderingDistance distance;
        float far, fog;
    };
    for (auto c :
         {Case{GraphicRenderingDistance::Long, 250, 0.03f}, Case{GraphicRenderingDistance::Short, 50, 0.06f}})
    {
        GraphicManager::Instance()->SetRenderingDistance(c.distance);
        GraphicManager::Instance()->Apply();
        EXPECT_FLOAT_EQ(camera->farClipPlane, c.far);
        EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), c.fog);
    }
    GraphicManager::Instance()->SetAAMethod(GraphicAAMethod::None);
    GraphicManager::Instance()->SetVerticalSync(GraphicVerticalSync::Off);
    GraphicManager::Instance()->Apply();
    EXPECT_FALSE(camera->Owner().GetComponent<engine::FxaaFilter>()->Enabled());
    EXPECT_EQ(engine::RenderSettings::VSyncCount(), 0);
    // A value the manager has no case for must not touch the filter. The step before left it off,
    // so it is switched on by hand; handling the value like None would turn it off again.
    GraphicManager::Instance()->SetAAMethod(static_cast<GraphicAAMethod>(2));
    camera->Owner().GetComponent<engine::FxaaFilter>()->SetEnabled(true);
    GraphicManager::Instance()->Apply();
    EXPECT_TRUE(camera->Owner().GetComponent<engine::FxaaFilter>()->Enabled()); // left as it was
}

TEST_F(GraphicSettingsTest, ControlSettingsAreReadBackOnLoad)
{
    Boot();
    Ready();
    // Written straight to the store, past the manager, which keeps its loaded copy until Load.
    Store().SetInt("FireMode", 0);
    Store().SetFloat("CameraSensitivity", 2.5f);
    EXPECT_TRUE(GameSettingManager::Instance()->AutoFire()); // a menu change waits for Load
    GameSettingManager::Instance()->Load();
    EXPECT_FALSE(GameSettingManager::Instance()->AutoFire());
    EXPECT_FLOAT_EQ(GameSettingManager::Instance()->CameraSensitivity(), 2.5f);
}
