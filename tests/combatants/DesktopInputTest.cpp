#include "PlayerRig.h"

#include "combatants/DesktopInput.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "platform/core/Application.h"
#include "platform/input/Input.h"

using namespace engine;

/// The player with a body, its touch controls under one root, and the scene's desktop switch.
class DesktopInputTest : public PlayerTest
{
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        Ground();
        ProfileAndLanguageReady();
        Settings();
    }

    Rig MakeRig(bool turnOn)
    {
        return MakePlayer({0, 1.1f, 0},
                          [&](Rig& r)
                          {
                              r.object->AddComponent<Health>();
                              r.object->AddComponent<Player>();
                              auto& desktop =
                                  Active().CreateObject("DesktopInput").AddComponent<DesktopInput>();
                              desktop.turnOnAtStart = turnOn;
                              desktop.showTouchControls = [joystick = r.joystick](bool shown)
                              { joystick->Owner().SetActive(shown); };
                              m_Desktop = &desktop;
                          });
    }
    DesktopInput* m_Desktop = nullptr;
};

TEST_F(DesktopInputTest, TurnsDesktopOnBeforeTheFirstFrameHidesTouchAndFreesTheCursorForPanels)
{
    Rig r = MakeRig(true);
    EXPECT_TRUE(r.controller->EmulatePCInput());
    EXPECT_FALSE(r.joystick->Owner().ActiveSelf());
    EXPECT_TRUE(Input::CursorLocked());
    EXPECT_FALSE(Input::CursorVisible());

    // A panel stops or slows the game: the cursor is free while it shows.
    for (float scale : {0.0f, 0.1f})
    {
        Time::SetTimeScale(scale);
        Frames(1);
        EXPECT_FALSE(Input::CursorLocked()) << scale;
        EXPECT_TRUE(Input::CursorVisible()) << scale;
    }
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(Input::CursorLocked());

    // Caps Lock goes back to touch: the controls come back, the cursor is free.
    Tap(Key::CapsLock);
    EXPECT_FALSE(r.controller->EmulatePCInput());
    EXPECT_TRUE(r.joystick->Owner().ActiveSelf());
    EXPECT_FALSE(Input::CursorLocked());

    // Dead, back on desktop input: the cursor stays free for the end of the match.
    Tap(Key::CapsLock);
    EXPECT_TRUE(Input::CursorLocked());
    r.object->GetComponent<Health>()->isDead = true;
    Frames(1);
    EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(DesktopInputTest, OnATouchScreenTheTouchControlsStay)
{
    Rig r = MakeRig(false);
    EXPECT_FALSE(r.controller->EmulatePCInput());
    EXPECT_TRUE(r.joystick->Owner().ActiveSelf());
    EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(DesktopInputTest, LosingAndRegainingTheFocusIsTheApplicationPause)
{
    std::vector<bool> calls;
    engine::Application::OnApplicationPause().AddListener([&](bool paused) { calls.push_back(paused); });
    Frames(1);
    Push(InputEvent::Focus(false));
    Frames(2);
    Push(InputEvent::Focus(true));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}
