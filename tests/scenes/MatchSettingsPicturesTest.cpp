/*
 * Starts the island match once in each language, pauses it and saves pictures of the pause panel,
 * the settings pages and the touch-layout editor. Shots repeats one view on three screen sizes and
 * then goes back to 1280x720, which the single pictures between rely on. The one measured check is
 * that the editor's button copies stay within the canvas from left to right on the narrowest and
 * the widest screen.
 */
#include "../platform/render/GlFixture.h"

#include "combatants/FP_Controller.h"
#include "combatants/Player.h"
#include "foundation/DependencyController.h"
#include "foundation/LanguageManager.h"
#include "match/GameManager.h"
#include "match/InGameLayoutCustomizeView.h"
#include "match/InGameSettings.h"
#include "match/PauseGame.h"
#include "menus/CustomLayoutButton.h"
#include "menus/HorizontalSelector.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SceneRenderer.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Widget.h"
#include "scenes/GameBootstrap.h"

#include <fmt/format.h>

using namespace engine;

/// The paused island's settings panel and touch-layout editor, drawn off screen at 16:9, 4:3
/// and 21:9 in English and Korean, for looking at; every copy is drawn whole on each screen.
class MatchSettingsPicturesTest : public GlTest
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
        m_Engine = std::make_unique<Engine>();
        m_Scene = std::make_unique<SceneRenderer>();
        m_Scene->Install(*m_Engine, m_Target.get());
        m_Events = &ui::EventSystem::Install(*m_Engine, m_Renderer.get(), m_Target.get());
        m_Bootstrap->Start(*m_Engine);
    }
    void TearDown() override
    {
        // Taken down in the reverse order of use: the engine runs the scene renderer's pass, so it
        // must be gone before the renderer is.
        m_Engine.reset();
        m_Scene.reset();
        m_Bootstrap.reset();
        GlTest::TearDown();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            m_Engine->Frame(1.0f / 60.0f);
    }
    void Size(int width, int height)
    {
        m_Target = std::make_unique<RenderTarget>(width, height);
        // The scene renderer and the event system hold plain pointers to the target that was just
        // replaced, so both are redirected before any frame runs.
        m_Scene->SetOutput(m_Target.get());
        m_Events->SetRenderer(m_Renderer.get(), m_Target.get());
        Frames(2);
    }
    void Shots(const std::string& name)
    {
        // The shapes are 16:9, 4:3 and about 21:9 (2560 / 1080 is 2.37).
        const std::pair<int, int> sizes[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
        for (auto [width, height] : sizes)
        {
            Size(width, height);
            m_Renderer->SaveScreenshot(PicturePath(fmt::format("{}-{}x{}.png", name, width, height)));
        }
        // Leaves the usual size behind, so a picture saved straight after this needs no size in
        // its name.
        Size(1280, 720);
    }

    /// A fresh data folder for each test, removed with everything in it.
    TempFolder m_DataFolder;
    const std::filesystem::path& m_DataDir = m_DataFolder.Path();
    std::unique_ptr<GameBootstrap> m_Bootstrap;
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<Engine> m_Engine;
    ui::EventSystem* m_Events = nullptr;
};

TEST_F(MatchSettingsPicturesTest, ThePausedIslandsSettingsAndLayoutEditor)
{
    for (int i = 0; i < 600 && !DependencyController::IsLoaded("PlayerDataManager"); ++i)
        Frames(1);
    for (::Language language : {::Language::English, ::Language::Korean})
    {
        // Switched before the island is loaded, so that the scene is built in this language.
        LanguageManager::SetLanguage(language);
        m_Engine->LoadScene("sv_island");
        // Up to 15 seconds of game time; the assertion after the loop tells a started match from a
        // timeout.
        for (int i = 0; i < 900 && !(GameManager::Instance() && GameManager::Instance()->Started()); ++i)
            Frames(1);
        ASSERT_TRUE(GameManager::Instance() && GameManager::Instance()->Started());
        FP_Controller::Instance()->SetEmulatePCInput(false); // a touch screen: the controls show
        Frames(150); // past the scene's fade-in, which the pause would hold half way
        PauseGame& pause = *PauseGame::Instance();
        // The settings panel and the layout editor sit on the same object as PauseGame, so both
        // are found through its owner.
        auto& panel = *pause.Owner().GetComponent<InGameSettings>();
        auto& editor = *pause.Owner().GetComponent<InGameLayoutCustomizeView>();
        const std::string tag = language == ::Language::English ? "en" : "ko";
        pause.Show();
        Frames(2);
        m_Renderer->SaveScreenshot(PicturePath("match-pause-" + tag + ".png"));
        pause.ShowSettings();
        Shots("match-settings-game-" + tag);
        // Each step to the right turns one page, from game to graphics to sound. The handler is
        // called directly, with no pointer event.
        panel.m_TypeSelector->OnRightClicked();
        Shots("match-settings-graphics-" + tag);
        panel.m_TypeSelector->OnRightClicked();
        Frames(2);
        m_Renderer->SaveScreenshot(PicturePath("match-settings-sound-" + tag + ".png"));
        editor.Show();
        Shots("match-layout-" + tag);
        for (auto [width, height] : {std::pair{1024, 768}, std::pair{2560, 1080}})
        {
            Size(width, height);
            // The canvas is taken as 1080 units high at every size, so its width follows the
            // shape: 1440 units at 1024x768 and 2560 at 2560x1080. Multiplying by the float first
            // keeps the division from being cut to a whole number.
            float canvasWidth = 1080.0f * width / height;
            for (CustomLayoutButton* copy : editor.Buttons())
            {
                const Rect& rect = copy->Owner().GetComponent<ui::Widget>()->GetRect();
                // The 0.01 allows for float rounding, and the save key names the button that
                // sticks out.
                EXPECT_GE(rect.min.x, -0.01f) << copy->SaveKey();
                EXPECT_LE(rect.max.x, canvasWidth + 0.01f) << copy->SaveKey();
            }
        }
        // Leaves the paused match, so the next language starts from the menu and builds the island
        // afresh.
        m_Engine->LoadScene("Main");
        Frames(30);
    }
}
