/*
 * Draws the match display off screen and saves pictures of it on differently shaped targets, with
 * checks on the switch to desktop controls, the loading cover and the fit of the wave texts. Three
 * of the tests work on a small preview scene whose builder fills m_Hud, and Busy then writes a
 * made-up match state through those handles, so Open has to come before Busy. The island test
 * instead waits for a real match and reaches its display through UIManager::Instance(). Pictures
 * show what the last frame left in the target, so every change of state or size needs at least one
 * frame before Shot.
 */
#include "../platform/render/GlFixture.h"

#include "combatants/Player.h"
#include "foundation/DependencyController.h"
#include "foundation/LanguageManager.h"
#include "match/CrosshairController.h"
#include "match/GameManager.h"
#include "match/MatchHooks.h"
#include "match/PauseGame.h"
#include "match/PointSystem.h"
#include "match/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SceneRenderer.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Factory.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Style.h"
#include "platform/ui/Text.h"
#include "scenes/GameBootstrap.h"
#include "scenes/MatchHud.h"

#include <fmt/format.h>

using namespace engine;

namespace
{
/// A flat dusk street for the display to sit on: sky, a row of blocks, the road.
void Backdrop(Scene& scene)
{
    auto& canvas = ui::CreateCanvas(scene, "Backdrop");
    // Anchors are fractions of the canvas and offsets are canvas units added to them. Y grows
    // downwards: the sky runs from 0 to 0.62 and the road from there to 1.
    auto rect = [&](const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 offMin,
                    glm::vec2 offMax, Color top, Color bottom)
    {
        auto& image = scene.CreateObject(name, &canvas.GetTransform()).AddComponent<ui::Image>();
        image.SetAnchors(anchorMin, anchorMax);
        image.SetOffsets(offMin, offMax);
        image.color = top;
        image.gradientBottom = bottom;
        // Plain scenery, kept out of pointer hits so that it cannot take one meant for the
        // display.
        image.raycastTarget = false;
    };
    rect("Sky", {0, 0}, {1, 0.62f}, {0, 0}, {0, 0}, Color::Rgb(0x2B3A5C), Color::Rgb(0xC8764A));
    // The nine widths add up to 1, so the row spans the canvas at any shape of screen. Both arrays
    // need one entry for each turn of the loop below.
    const float widths[] = {0.09f, 0.13f, 0.07f, 0.16f, 0.1f, 0.12f, 0.08f, 0.15f, 0.1f};
    const float heights[] = {260, 380, 200, 450, 310, 220, 400, 280, 340};
    float x = 0;
    for (int i = 0; i < 9; ++i)
    {
        // Both y anchors sit on the horizon, so the height comes from the offset alone. Block1
        // runs from x 0.09 to 0.22 and rises 380 units above the horizon, while its width
        // stretches with the screen.
        rect("Block" + std::to_string(i), {x, 0.62f}, {x + widths[i], 0.62f}, {0, -heights[i]}, {0, 0},
             Color::Rgb(i % 2 ? 0x1C2233 : 0x232A3D), Color::Rgb(0x151A26));
        x += widths[i];
    }
    rect("Road", {0, 0.62f}, {1, 1}, {0, 0}, {0, 0}, Color::Rgb(0x2A2E36), Color::Rgb(0x15171C));
    // With both x anchors at the middle the lane is 12 units wide on every screen. It starts 40
    // units below the horizon.
    rect("Lane", {0.5f, 0.62f}, {0.5f, 1}, {-6, 40}, {6, 0}, Color::Rgb(0xB8A36A, 0.5f),
         Color::Rgb(0xB8A36A, 0.2f));
}
} // namespace

/// The match display over a flat street, drawn off screen at 16:9, 4:3 and 21:9 with the shipped
/// fonts, icons and English texts.
class MatchHudTest : public GlTest
{
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        // A skip in the base fixture only returns from that function, so this one has to stop by
        // itself. TearDown still runs after a skip and then resets pointers that are null.
        if (IsSkipped())
            return;
        GameOptions options;
        options.dataDir = m_DataDir;
        options.contentDir = TESSAROK_CONTENT_DIR;
        options.generatedDir = TESSAROK_GENERATED_DIR;
        options.silent = true;
        m_Bootstrap = std::make_unique<GameBootstrap>(options);
        m_Engine = std::make_unique<Engine>();
        // The 3D pass first: the display draws over its frame.
        m_Scene = std::make_unique<SceneRenderer>();
        m_Scene->Install(*m_Engine, m_Target.get());
        m_Events = &ui::EventSystem::Install(*m_Engine, m_Renderer.get(), m_Target.get());
        m_Bootstrap->Start(*m_Engine);
        // The builder runs when the scene is loaded, not here, so m_Hud holds nothing usable until
        // Open has loaded the scene. Loading another scene does not refill it.
        m_Engine->RegisterScene("HudPreview",
                                [this](Scene& scene)
                                {
                                    Backdrop(scene);
                                    m_Hud = BuildMatchHud(scene);
                                });
    }
    void TearDown() override
    {
        // The engine goes first because the scene renderer and the event system were installed
        // into it. The base fixture's renderer and target go last, since the others were given
        // plain pointers to them.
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
    void Open()
    {
        // At 60 frames a second 600 frames are ten seconds of game time; the loop leaves as soon
        // as the profile is loaded.
        for (int i = 0; i < 600 && !DependencyController::IsLoaded("PlayerDataManager"); ++i)
            Frames(1);
        ASSERT_TRUE(LanguageManager::Instance());
        m_Engine->LoadScene("HudPreview");
        // Callers use the handles in m_Hud straight away, so the scene gets two frames to be built
        // and laid out.
        Frames(2);
    }
    /// A busy moment of a match: wave 6, hurt and out of breath, two boosts, a grenade and a
    /// flashbang left, at the ammunition shop, just after a hit.
    void Busy()
    {
        const auto& texts = LanguageManager::Data().InGame;
        UIManager& ui = *m_Hud.hud;
        ui.HideFirstLoadingScreen();
        // The patterns come from the language data at run time, so fmt::runtime is needed: fmt
        // cannot check them while compiling.
        ui.SetWaveText(fmt::format(fmt::runtime(texts.Wave), 6));
        ui.SetZombieCount(12, 8);
        m_Hud.pointsText->text = fmt::format(fmt::runtime(texts.Points), 1250);
        ui.SetAmmoText(fmt::format(fmt::runtime(texts.Ammo), 24, 120));
        ui.SetWeaponNameText("MK18 MOD1");
        // The counts are supplied by hooks here, set before the two updates below so that 2 and 1
        // are there to be read.
        MatchHooks::grenadesHave = [] { return 2; };
        MatchHooks::flashbangsHave = [] { return 1; };
        ui.UpdateM67GrenadeCount();
        ui.UpdateFlashbangCount();
        ui.UpdateBoostText(0.1f, 0.05f, 0, 0);
        ui.healthSlider->SetValue(64, false);
        ui.UpdateStaminaSlider(38);
        ui.ShowInfoText(fmt::format(fmt::runtime(texts.IncomingWave), 7), 60);
        ui.ShowInteractionButton(ShopType::Ammo, fmt::format(fmt::runtime(texts.BuyAmmo), 50));
        ui.ShowPointInfo(fmt::format(fmt::runtime(texts.EnemyKilledReward), 10));
        Frames(8);
        // Marked late, three frames before the end, so that a picture taken straight after Busy
        // shows a fresh hit.
        m_Hud.crosshair->MarkHit();
        Frames(3);
    }
    void Size(int width, int height)
    {
        // The assignment destroys the old target while the scene renderer and the event system
        // still point to it. Both must be given the new one before the next frame runs.
        m_Target = std::make_unique<RenderTarget>(width, height);
        m_Scene->SetOutput(m_Target.get());
        m_Events->SetRenderer(m_Renderer.get(), m_Target.get());
        Frames(1);
    }
    // Draws nothing itself: it saves and reads back what the latest frame drew.
    std::vector<std::uint8_t> Shot(const std::string& name)
    {
        m_Renderer->SaveScreenshot(PicturePath(name));
        return m_Renderer->ReadPixels();
    }

    /// A fresh data folder for each test, removed with everything in it.
    TempFolder m_DataFolder;
    // Refers into m_DataFolder, which therefore has to be declared before it.
    const std::filesystem::path& m_DataDir = m_DataFolder.Path();
    // These three are declared so that automatic destruction, which runs backwards, follows the
    // same order as TearDown: engine, scene renderer, bootstrap.
    std::unique_ptr<GameBootstrap> m_Bootstrap;
    std::unique_ptr<SceneRenderer> m_Scene;
    std::unique_ptr<Engine> m_Engine;
    ui::EventSystem* m_Events = nullptr;
    MatchHud m_Hud;
};

TEST_F(MatchHudTest, ABusyMomentAtThreeShapesOfScreen)
{
    Open();
    Busy();
    Shot("hud-touch-1280x720.png");
    Size(1024, 768);
    // Frames have passed since the last hit, so it is marked again for each touch picture.
    m_Hud.crosshair->MarkHit();
    Frames(3);
    Shot("hud-touch-1024x768.png");
    Size(1680, 720);
    m_Hud.crosshair->MarkHit();
    Frames(3);
    Shot("hud-touch-1680x720.png");
    // Half way through a cool-down when the keyboard takes over: the badge carries it on.
    m_Hud.hud->medikitCoolTimeEffect->anchorMin = {0, 0.5f};
    ShowTouchControls(m_Hud, false);
    // The display's own handle must have moved to the desktop shade, or later changes to the
    // cool-down would go to the hidden touch button. The value 0.5 has to move with it.
    EXPECT_EQ(m_Hud.hud->medikitCoolTimeEffect.Get(), m_Hud.desktopMedikitShade);
    EXPECT_EQ(m_Hud.desktopMedikitShade->anchorMin, glm::vec2(0, 0.5f));
    EXPECT_TRUE(m_Hud.desktopMedikit->ActiveInHierarchy());
    EXPECT_FALSE(m_Hud.touchControls->ActiveInHierarchy());
    Size(1280, 720);
    // Half a second passes with no new hit, so the desktop pictures show the crosshair at rest.
    Frames(30);
    Shot("hud-desktop-1280x720.png");
    Size(1024, 768);
    Shot("hud-desktop-1024x768.png");
    Size(1680, 720);
    Shot("hud-desktop-1680x720.png");
}

TEST_F(MatchHudTest, PausePanelNearDeathAndTheLoadingCover)
{
    Open();
    // Has to come before Busy, which hides the loading cover.
    Shot("hud-loading-cover.png");
    Busy();
    m_Hud.nearDeathOverlay->Play("DeathCloseStart");
    Frames(30);
    Shot("hud-near-death.png");
    const auto& texts = LanguageManager::Data().InGame;
    m_Hud.pausedTitle->text = texts.Paused;
    m_Hud.resumeButton->Owner().GetComponentInChildren<ui::Text>(true)->text = texts.Resume;
    m_Hud.exitButton->Owner().GetComponentInChildren<ui::Text>(true)->text = texts.LeaveMatch;
    // Only the panel is switched on; nothing here pauses the match. It is switched off again below
    // so that it does not cover the buy menu.
    m_Hud.pausePanel->SetActive(true);
    Frames(2);
    Shot("hud-pause.png");
    m_Hud.pausePanel->SetActive(false);

    UIManager& ui = *m_Hud.hud;
    ui.buyMenuCategoryText->text = texts.Rifles;
    ui.ShowBuyMenu();
    ui.ResetPurchaseButton();
    ui.ShowBuyMenuErrorText(texts.NotEnoughPoint);
    Frames(2);
    Shot("hud-buy-menu.png");
    ui.HideBuyMenu();
    ui.completedText->text = texts.DefenseCompleted;
    ui.ShowCompletedScreen();
    // The flash starts together with the completed screen. Four frames later the picture catches
    // the flash, and another 90 frames, a second and a half, give it time to fade from the last
    // picture.
    ui.ShowFlashbangHitEffect(0.5f);
    Frames(4);
    Shot("hud-flashbang.png");
    Frames(90);
    Shot("hud-completed.png");
}

TEST_F(MatchHudTest, TheDisplayOverTheIslandOnceTheMatchHasStarted)
{
    Open(); // for the profile and the language
    m_Engine->LoadScene("sv_island");
    for (int i = 0; i < 600 && !Player::Instance(); ++i)
        Frames(1);
    ASSERT_TRUE(Player::Instance());
    // The island has no weapon manager yet; its readiness stands in for it.
    DependencyController::SetLoaded("WeaponManager", DependencyType::Local);
    // Instance() is tested first, so Started() is not called through a null pointer while the
    // scene is still loading.
    for (int i = 0; i < 600 && !(GameManager::Instance() && GameManager::Instance()->Started()); ++i)
        Frames(1);
    ASSERT_TRUE(GameManager::Instance()->Started());
    UIManager& ui = *UIManager::Instance();
    // Nothing in this test hides the cover by hand, unlike Busy, so the match itself must have
    // done it.
    EXPECT_FALSE(ui.firstLoadingScreen->ActiveSelf());
    const auto& texts = LanguageManager::Data().InGame;
    PointSystem::Instance()->SetPoints(340);
    ui.SetAmmoText(fmt::format(fmt::runtime(texts.Ammo), 7, 42));
    ui.SetWeaponNameText("M36");
    Frames(40);
    Shot("hud-island-1280x720.png");
    Size(1024, 768);
    Frames(2);
    Shot("hud-island-1024x768.png");
    Size(1680, 720);
    Frames(2);
    Shot("hud-island-1680x720.png");
}

// Every text the modes write into the wave panel stays inside it, in either language: the
// wave's number on one line, a longer instruction shrunk onto two.
TEST_F(MatchHudTest, TheWavePanelHoldsEveryModesText)
{
    Open();
    Busy();
    for (Language language : {Language::English, Language::Korean})
    {
        SCOPED_TRACE(static_cast<int>(language));
        LanguageManager::SetLanguage(language);
        Frames(2);
        // Fetched after the switch, so that the strings below are built in the language under
        // test.
        const auto& data = LanguageManager::Data();
        const std::string texts[] = {fmt::format(fmt::runtime(data.InGame.Wave), 12),
                                     data.InGame.DefenseStart,
                                     fmt::format(fmt::runtime(data.InGame.ProtectArea), 3, 3),
                                     data.InGame.DefenseCompleted,
                                     data.SvLabs.Script1,
                                     data.SvLabs.Script2};
        engine::ui::Text& wave = *m_Hud.hud->waveText;
        for (const std::string& text : texts)
        {
            SCOPED_TRACE(text);
            m_Hud.hud->SetWaveText(text);
            // The new text needs a frame to be fitted before its layout is measured.
            Frames(1);
            const float scale = wave.GetCanvas()->ScaleFactor();
            // The rectangle is in canvas units and the text layout in target pixels, so the box is
            // scaled first and then given half a pixel for rounding. With a scale of 0.5, a box of
            // 300 by 80 allows text up to 150.5 by 40.5.
            const glm::vec2 box = glm::vec2(wave.GetRect().Width(), wave.GetRect().Height()) * scale + 0.5f;
            EXPECT_LE(wave.Layout().size.x, box.x);
            EXPECT_LE(wave.Layout().size.y, box.y);
        }
    }
}
