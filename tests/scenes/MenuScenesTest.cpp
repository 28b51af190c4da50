/*
 * Runs the real menu and loading scenes and checks what the loading screen shows on its way to the
 * menu and into a match. Both tests first wait for the menu and the player's data, then ask
 * AsyncSceneLoader for a scene and catch the "SceneLoader" scene that comes between. All waiting
 * goes by game time in fixed steps of a sixtieth of a second, so the speed of the machine does not
 * change the outcome.
 */
#include "../platform/render/GlFixture.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/DependencyController.h"
#include "foundation/FadeScreen.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/SceneLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/GameBootstrap.h"

#include <algorithm>

/// The shipped menu and loading scenes, drawn off screen.
class MenuScenesTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped())
            return;
        GameOptions options;
        options.dataDir = m_DataDir;
        options.contentDir = TESSAROK_CONTENT_DIR;
        options.generatedDir = TESSAROK_GENERATED_DIR;
        options.silent = true;
        m_Bootstrap = std::make_unique<GameBootstrap>(options);
        m_Engine = std::make_unique<engine::Engine>();
        // The target keeps its size throughout these tests, so the returned event system need not
        // be kept.
        engine::ui::EventSystem::Install(*m_Engine, m_Renderer.get(), m_Target.get());
        m_Bootstrap->Start(*m_Engine);
    }
    void TearDown() override
    {
        m_Engine.reset();
        m_Bootstrap.reset();
        GlTest::TearDown();
    }
    // Steps the game until the condition holds or the time is up. The condition is asked once more
    // at the end, so it must still be true then and must not change anything when called.
    void RunUntil(const std::function<bool()>& done, double seconds = 20)
    {
        double until = engine::Time::GameTime() + seconds;
        while (!done() && engine::Time::GameTime() < until)
            m_Engine->Frame(1.0f / 60.0f);
        ASSERT_TRUE(done());
    }
    void Run(double seconds)
    {
        // The end time is fixed once, when the lambda is made; computed inside the body it would
        // move on with the clock and never be reached. RunUntil's 20 second limit applies here
        // too, so longer runs would fail.
        RunUntil([until = engine::Time::GameTime() + seconds] { return engine::Time::GameTime() >= until; });
    }
    std::string Scene() const { return m_Engine->ActiveScene().Name(); }

    /// A fresh data folder for each test, removed with everything in it.
    TempFolder m_DataFolder;
    const std::filesystem::path& m_DataDir = m_DataFolder.Path();
    std::unique_ptr<GameBootstrap> m_Bootstrap;
    std::unique_ptr<engine::Engine> m_Engine;
};

TEST_F(MenuScenesTest, LoadingSceneFadesInAndShowsATrueTip)
{
    RunUntil([&] { return Scene() == "Main" && DependencyController::IsLoaded("PlayerDataManager"); });
    AsyncSceneLoader::LoadScene("Main");
    RunUntil([&] { return Scene() == "SceneLoader"; });
    auto* fade = FadeScreenManager::Instance()->fadeScreen.Get();
    ASSERT_NE(fade, nullptr);
    EXPECT_GT(fade->image->color.a, 0.9f); // a new scene starts covered
    Run(1.5);
    EXPECT_LT(fade->image->color.a, 0.01f);
    // A fade that is invisible but still takes pointer hits would block the buttons beneath it.
    EXPECT_FALSE(fade->image->raycastTarget);

    auto* tip = m_Engine->ActiveScene().FindObjectOfType<engine::ui::Text>();
    std::string shown;
    // The tip is picked by its object's name, since the scene may hold other texts.
    for (auto* text : m_Engine->ActiveScene().FindObjectsOfType<engine::ui::Text>())
        if (text->Owner().Name() == "Tip")
            shown = text->text;
    ASSERT_NE(tip, nullptr);
    const auto& tips = LanguageManager::Data().Tips;
    // The text must equal one of the loaded tips exactly; a key or an unfilled placeholder would
    // not be found.
    EXPECT_NE(std::find(tips.begin(), tips.end(), shown), tips.end()) << shown;
    m_Renderer->SaveScreenshot(PicturePath("loading-scene.png"));
    RunUntil([&] { return Scene() == "Main"; });
    Run(1.5);
    m_Renderer->SaveScreenshot(PicturePath("main-scene.png"));
}

// On the way into a match the loading screen names the map, the mode and the difficulty over
// the map's picture, and its bar only ever grows, from empty to full by the time the match opens.
TEST_F(MenuScenesTest, LoadingAMatchNamesItsMapAndFillsItsBar)
{
    RunUntil([&] { return Scene() == "Main" && DependencyController::IsLoaded("PlayerDataManager"); });
    Run(0.5); // the new-game screen has set its choices
    // Set only after the new-game screen has made its choices, which would otherwise overwrite it.
    GlobalData::Difficulty = TessarokGame::Difficulty::Hardcore;
    AsyncSceneLoader::LoadScene("df_urban");
    RunUntil([&] { return Scene() == "SceneLoader"; });
    const auto& menu = LanguageManager::Data().Menu;
    std::string name, mode;
    for (auto* text : m_Engine->ActiveScene().FindObjectsOfType<engine::ui::Text>())
    {
        if (text->Owner().Name() == "MapName")
            name = text->text;
        if (text->Owner().Name() == "ModeText")
            mode = text->text;
    }
    EXPECT_EQ(name, menu.MapUrban);
    EXPECT_EQ(mode, menu.Defense + "  /  " + menu.Hardcore);
    auto* loader = m_Engine->ActiveScene().FindObjectOfType<SceneLoader>();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->progressFill.Get(), nullptr);
    float last = 0, shown = 0;
    bool growing = true;
    double started = engine::Time::GameTime();
    while (Scene() == "SceneLoader" && engine::Time::GameTime() < started + 60)
    {
        m_Engine->Frame(1.0f / 60.0f);
        // The frame just run may have opened the match. The loader belonged to the scene that is
        // now gone, so it must not be touched again.
        if (Scene() != "SceneLoader")
            break;
        // Once false this stays false: progress of 0.2, 0.5, 0.4, 0.9 fails at the third value
        // even though it recovers. Standing still is allowed.
        growing = growing && loader->Progress() >= last;
        last = loader->Progress();
        shown = loader->progressFill->anchorMax.x;
        // The window of a tenth of a second spans about six frames, so at least one falls inside
        // it; they all save under the same name.
        if (engine::Time::GameTime() - started > 1.2 && engine::Time::GameTime() - started < 1.3)
            m_Renderer->SaveScreenshot(PicturePath("loading-match.png"));
    }
    EXPECT_EQ(Scene(), "df_urban");
    EXPECT_TRUE(growing);
    // This is the value from the last frame still in the loading scene, so it need only be close
    // to 1.
    EXPECT_GT(last, 0.95f);
    // The fill's right anchor is the filled share of the bar, so progress of 0.97 must put it at
    // 0.97.
    EXPECT_FLOAT_EQ(shown, last);
}
