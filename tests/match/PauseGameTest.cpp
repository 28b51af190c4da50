/*
 * Drives the pause of a running match through the ways it can be reached: direct calls on the
 * pause object, the back key, an Escape key event, a change of focus and the exit button. The
 * fixture starts the match before the test body runs, and the tests judge mostly by the time
 * scale, the paused flag and whether the panel is active. The buy menu belongs here because it
 * shares the time scale with the pause, asking for 0.1 while the pause asks for 0.
 */
#include "MatchSceneFixture.h"

#include "combatants/FP_Controller.h"
#include "foundation/EscapeManager.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

using engine::Time;

/// The pause, the back key and the time scale in a started match.
class PauseGameTest : public MatchSceneTest
{
protected:
    void SetUp() override
    {
        MatchSceneTest::SetUp();
        Start();
    }
    bool PanelShowing() const { return hud.pausePanel->ActiveSelf(); }
    // Calls the escape handler directly, with no key event, then runs one frame before the caller
    // looks at the result.
    void Back()
    {
        EscapeManager::HandleEscape();
        Frames(1);
    }
};

TEST_F(PauseGameTest, TheBuyMenuSlowsTimeAndThePauseStopsItWhicheverCloses)
{
    UIManager& ui = *hud.hud;
    ui.ShowBuyMenu();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    ui.HideBuyMenu();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);

    // Closing the menu while paused keeps the clock stopped.
    ui.ShowBuyMenu();
    // Both want the clock at this point, and the pause wins: 0, not the menu's 0.1.
    pause->Show();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    ui.HideBuyMenu();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(pause->Paused());
    // The menu closed during the pause, so the scale returns to 1. It follows what is open at the
    // moment of resuming, not the 0.1 that was in force when the pause began.
    pause->Resume();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);

    // Resuming with the menu open goes back to its slow time.
    ui.ShowBuyMenu();
    pause->Show();
    pause->Resume();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
    EXPECT_FALSE(pause->Paused());
}

TEST_F(PauseGameTest, TheBackKeyClosesTheBuyMenuFirstThenPeelsThePause)
{
    hud.hud->ShowBuyMenu();
    pause->Show();
    ASSERT_TRUE(PanelShowing());

    Back(); // only the menu goes
    EXPECT_FALSE(hud.hud->ShopOpened());
    EXPECT_TRUE(PanelShowing());
    EXPECT_TRUE(pause->Paused());

    Back(); // then the panel
    EXPECT_FALSE(PanelShowing());
    EXPECT_FALSE(pause->Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(engine::Input::CursorLocked()) << "touch play keeps the cursor in sight";

    Back(); // and with nothing open it pauses
    EXPECT_TRUE(PanelShowing());
    EXPECT_TRUE(pause->Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
    EXPECT_FALSE(engine::Input::CursorLocked());
    EXPECT_TRUE(engine::Input::CursorVisible());
}

TEST_F(PauseGameTest, TheEscapeKeyReachesThePauseAndPauseStopsThePlayersClock)
{
    // A real key event, unlike Back(), so the path from the key to the escape handler is covered
    // too. Press and release fall in separate frames.
    engine::Input::Push(engine::InputEvent::KeyDown(engine::Key::Escape));
    Frames(1);
    engine::Input::Push(engine::InputEvent::KeyUp(engine::Key::Escape));
    Frames(1);
    EXPECT_TRUE(pause->Paused());
    // The hook is asserted to be set before the next line calls it.
    ASSERT_TRUE(PlayerHooks::isPaused);
    EXPECT_TRUE(PlayerHooks::isPaused());
    // Exact equality holds because at time scale 0 the thirty frames add nothing at all to the
    // game time.
    const double before = Time::GameTime();
    Frames(30);
    EXPECT_EQ(Time::GameTime(), before);
}

TEST_F(PauseGameTest, ADeadPlayerIgnoresTheBackKeyAndTheBackground)
{
    health->TakeDamage(1000, DamageType::BallisticPistol);
    ASSERT_TRUE(health->isDead);
    Back();
    EXPECT_FALSE(pause->Paused());
    engine::Application::SetFocused(false);
    engine::Application::SetFocused(true);
    EXPECT_FALSE(pause->Paused());
    EXPECT_FALSE(PanelShowing());
}

TEST_F(PauseGameTest, GoingToTheBackgroundOrComingBackPausesWithThePanel)
{
    engine::Application::SetFocused(false);
    EXPECT_TRUE(pause->Paused());
    EXPECT_TRUE(PanelShowing());
    pause->Resume();
    engine::Application::SetFocused(true); // coming back pauses as well
    EXPECT_TRUE(pause->Paused());
    EXPECT_TRUE(PanelShowing());
}

TEST_F(PauseGameTest, LeavingKillsThePlayerEvenBehindAFullDamageReduction)
{
    // A reduction of 1.5 exceeds the whole hit: 30 x (1 - 1.5) would be -15, a heal, if it were
    // not held at nothing.
    boosts->GiveDamageReductionBoost(1.5f, 1000);
    health->TakeDamage(30, DamageType::BallisticPistol);
    EXPECT_FLOAT_EQ(health->Value(), 100); // hits neither hurt nor heal
    pause->Show();
    hud.exitButton->onClick.Invoke();
    EXPECT_TRUE(health->isDead);
    EXPECT_FALSE(pause->Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
    // The shield is back for whatever still reads it.
    health->isDead = false;
    // From 50 the value could move either way, so a heal that full health might hide would show
    // here.
    health->SetValue(50);
    health->TakeDamage(30, DamageType::BallisticPistol);
    EXPECT_FLOAT_EQ(health->Value(), 50);
}

TEST_F(PauseGameTest, LeavingWhenAlreadyDeadOnlyResumes)
{
    health->TakeDamage(1000, DamageType::BallisticPistol);
    pause->Pause();
    pause->ExitGame();
    EXPECT_FALSE(pause->Paused());
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
}
