/*
 * Plays the path from boot to the result scene and then to the advert over it, on an engine that
 * draws to an off-screen target. Each test gets its own bootstrap, engine and data folder, and
 * time moves on only when the helpers step frames. The match outcome is handed over through
 * GlobalData and the saved player data, so both are filled in before the scene is loaded.
 * Screenshots are saved along the way, and one pixel of the last result picture is checked.
 */
#include "../platform/render/GlFixture.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/GlobalData.h"
#include "match/GameResult.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/online/HouseAdverts.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Style.h"
#include "profile/GameResultData.h"
#include "profile/PlayerDataManager.h"
#include "scenes/GameBootstrap.h"

/// The shipped result scene and the house advert over it, drawn off screen.
class ResultSceneTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // A skip in the base set-up returns only from that call, so it has to be tested here
        // before the renderer is used.
        if (IsSkipped())
            return;
        GameOptions options;
        options.dataDir = m_DataDir;
        options.contentDir = TESSAROK_CONTENT_DIR;
        options.generatedDir = TESSAROK_GENERATED_DIR;
        options.silent = true;
        m_Bootstrap = std::make_unique<GameBootstrap>(options);
        m_Engine = std::make_unique<engine::Engine>();
        engine::ui::EventSystem::Install(*m_Engine, m_Renderer.get(), m_Target.get());
        m_Bootstrap->Start(*m_Engine);
    }
    void TearDown() override
    {
        // The engine goes first, while the bootstrap that started it and the renderer and target
        // given to its event system still exist. After a skipped set-up both pointers are null and
        // the resets do nothing.
        m_Engine.reset();
        m_Bootstrap.reset();
        GlTest::TearDown();
    }
    void RunUntil(const std::function<bool()>& done, double seconds = 60)
    {
        // The limit counts game time, not wall time, in steps of a sixtieth of a second.
        double until = engine::Time::GameTime() + seconds;
        while (!done() && engine::Time::GameTime() < until)
            m_Engine->Frame(1.0f / 60.0f);
        ASSERT_TRUE(done());
    }
    void Run(double seconds)
    {
        // The default limit of RunUntil applies here too, so a wait longer than 60 seconds would
        // fail.
        RunUntil([until = engine::Time::GameTime() + seconds] { return engine::Time::GameTime() >= until; });
    }
    std::vector<std::uint8_t> Shot(const std::string& name)
    {
        m_Renderer->SaveScreenshot(PicturePath(name));
        return m_Renderer->ReadPixels();
    }

    /// A fresh data folder for each test, removed with everything in it.
    TempFolder m_DataFolder;
    // Refers into m_DataFolder, so it must stay declared after it.
    const std::filesystem::path& m_DataDir = m_DataFolder.Path();
    std::unique_ptr<GameBootstrap> m_Bootstrap;
    std::unique_ptr<engine::Engine> m_Engine;
};

TEST_F(ResultSceneTest, AHardcoreSurvivalResultAndTheHouseAdvertOverIt)
{
    RunUntil(
        [&] {
            // The saved data is written below, so the menu scene alone is not enough to go on.
            return m_Engine->ActiveScene().Name() == "Main" &&
                   DependencyController::IsLoaded("PlayerDataManager");
        });
    auto data = std::make_shared<TessarokGame::GameResultData>();
    data->ClearWaves = 14;
    data->Killed = 231;
    data->TotalCash = 405;
    data->ExtraCash = 95;
    data->TotalEXP = 860;
    data->ExtraEXP = 172;
    data->GainedLevel = 1;
    GlobalData::GameResultData = data;
    GlobalData::Mode = TessarokGame::Mode::Survival;
    GlobalData::Difficulty = TessarokGame::Difficulty::Hardcore;
    PlayerDataManager::SavedData().level = 12;
    PlayerDataManager::SavedData().exp = 340;
    AsyncSceneLoader::LoadScene("GameResult");
    GameResult* result = nullptr;
    RunUntil([&] { return m_Engine->ActiveScene().FindObjectOfType<GameResult>() != nullptr; });
    Run(4.5); // halfway through the lines, the hold control in the corner
    Shot("result-scene-printing.png");
    RunUntil(
        [&]
        {
            result = m_Engine->ActiveScene().FindObjectOfType<GameResult>();
            return result && result->Finished();
        });
    Run(0.5);
    auto pixels = Shot("result-scene.png");
    // The watch button is filled with the accent colour.
    auto rect = result->m_WatchAdsButton->ScreenRect();
    // Samples 12 pixels in from the button's left edge at half its height, allowing a difference
    // of 8.
    EXPECT_TRUE(
        Near(At(pixels, static_cast<int>(rect.min.x + 12), static_cast<int>(rect.min.y + rect.Size().y / 2)),
             engine::ui::style::kAccent, 8));

    result->m_WatchAdsButton->onClick.Invoke();
    auto& house = static_cast<engine::online::HouseAdverts&>(engine::online::AdvertService::Client());
    ASSERT_TRUE(house.IsShowing());
    Run(6);
    Shot("house-advert.png");
    // Nothing is pressed, so the advert has to close by itself within 20 seconds after the 6
    // already run.
    RunUntil([&] { return !house.IsShowing(); }, 20);
    Run(0.5);
    Shot("result-advert-reward.png");
}
