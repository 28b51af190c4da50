/*
 * Plays finger, mouse and key events into a player rig and checks what the controls and FP_Input
 * report afterwards. The tests follow one path: MakePlayer builds the rig, Push queues events,
 * Frames runs whole frames that consume them, and the values are read last. A finger's id ties its
 * down, move and up events together, so several fingers can hold different controls at once. Where
 * a result depends on elapsed time, the test passes Frames a fixed step so that the expected
 * number can be worked out.
 */
#include "PlayerRig.h"

#include "combatants/FP_FastTurn.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Style.h"

using namespace engine;

namespace
{
/// Reads the input in its own frame step, as the camera and the weapons do.
struct Reader : Component
{
    // Empty until the test assigns it. OnFrame uses it unchecked, so it has to be set before the
    // reader's first frame step.
    Ref<FP_Input> input;
    glm::vec2 look{0};
    void OnFrame() override { look = input->LookInput(); }
};
} // namespace

class FP_InputTest : public PlayerTest
{
};

TEST_F(FP_InputTest, AReaderWhoseStepComesFirstSeesTheFramesMovement)
{
    // Made before the player and its controls, so its step runs before the look pad's.
    Reader* reader = &Active().CreateObject("Reader").AddComponent<Reader>();
    Rig r = MakePlayer();
    reader->input = r.input;
    glm::vec2 start = r.lookPad->GetRect().Center();
    // The press gets a frame of its own, so the next frame holds nothing but the 45 units of
    // movement.
    Push(InputEvent::FingerDown(2, Px(start)));
    Frames(1);
    Push(InputEvent::FingerMove(2, Px(start + glm::vec2(45, 0))));
    Frames(1);
    // The reader stepped before the look pad in this frame and still has the full 45. If the
    // movement were worked out only in the pad's own step, the reader would get it one frame late.
    EXPECT_NEAR(reader->look.x, 45, 0.05);
    Frames(1);
    // The look value is the movement of one frame, not the distance from the press: the finger is
    // still down 45 units away, yet a frame without a move reads exactly 0.
    EXPECT_EQ(reader->look, glm::vec2(0));
}

TEST_F(FP_InputTest, ThreeFingersMoveLookAndFireAtOnce)
{
    Rig r = MakePlayer();
    glm::vec2 lookStart = r.lookPad->GetRect().Center();
    Push(InputEvent::FingerDown(1, At(*r.joystick)));
    Push(InputEvent::FingerDown(2, Px(lookStart)));
    Push(InputEvent::FingerDown(3, At(*r.shotButton)));
    Frames(1);
    EXPECT_TRUE(r.joystick->IsPressed());
    EXPECT_TRUE(r.lookPad->IsPressed());
    EXPECT_TRUE(r.input->Shoot());
    EXPECT_FALSE(r.input->Run());

    // Each finger moves in the same frame: the joystick past its radius (held at it), the look
    // pad 60 units right and 30 up, the fire button 24 units left.
    Push(InputEvent::FingerMove(1, At(*r.joystick, {200, 0})));
    // Screen y grows downwards, so the -30 here is an upward move, and LookInput turns the sign
    // round to +30.
    Push(InputEvent::FingerMove(2, Px(lookStart + glm::vec2(60, -30))));
    Push(InputEvent::FingerMove(3, At(*r.shotButton, {-24, 0})));
    Frames(1);
    glm::vec3 move = r.input->MoveInput();
    EXPECT_NEAR(move.x, 1, 1e-4);
    EXPECT_NEAR(move.z, 0, 1e-4);
    EXPECT_NEAR(r.joystick->stick->anchoredPosition.x, r.joystick->dragRadius, 1e-3);
    glm::vec2 look = r.input->LookInput();
    EXPECT_NEAR(look.x, 60, 0.05);
    EXPECT_NEAR(look.y, 30, 0.05) << "up on the screen looks up";
    EXPECT_NEAR(r.input->ShotInput().x, -24, 0.05);
    EXPECT_TRUE(r.input->Shoot());

    // The look finger lifts; the others keep their controls, and the joystick reads half up.
    Push(InputEvent::FingerUp(2, Px(lookStart + glm::vec2(60, -30))));
    // Up on the screen is forward: half the radius upwards gives z = 0.5, so the stick reads in
    // proportion to its offset inside the radius, while the 200 units above were cut to a full 1.
    Push(InputEvent::FingerMove(1, At(*r.joystick, {0, -r.joystick->dragRadius / 2})));
    Frames(1);
    EXPECT_FALSE(r.lookPad->IsPressed());
    // The finger lifts where it last moved to, so the release adds no movement of its own and the
    // look value is exactly 0.
    EXPECT_EQ(r.input->LookInput(), glm::vec2(0));
    EXPECT_NEAR(r.input->MoveInput().z, 0.5f, 1e-4);
    EXPECT_TRUE(r.input->Shoot());
    Push(InputEvent::FingerUp(1, At(*r.joystick)));
    Push(InputEvent::FingerUp(3, At(*r.shotButton)));
    Frames(1);
    EXPECT_FALSE(r.input->Shoot());
    EXPECT_FALSE(r.joystick->IsPressed());
}

TEST_F(FP_InputTest, ButtonPressAndReleaseInOneFrameAndADisabledButton)
{
    Rig r = MakePlayer();
    FP_Button& b = *r.runButton;
    Push(InputEvent::FingerDown(4, At(b)));
    // Both events are queued before a frame runs. The button has to keep both edges although it is
    // already up when the frame ends; comparing only the held state between frames would miss the
    // tap.
    Push(InputEvent::FingerUp(4, At(b)));
    Frames(1);
    EXPECT_TRUE(b.OnPress());
    EXPECT_TRUE(b.OnRelease());
    EXPECT_FALSE(b.IsPressed());
    // Toggle flips on the press: this first tap turns it on, and the second press below turns it
    // off again while the finger is still down.
    EXPECT_TRUE(b.Toggle());
    Frames(1);
    EXPECT_FALSE(b.OnPress());
    EXPECT_TRUE(b.OnRelease()) << "seen in the next frame too";
    Frames(1);
    EXPECT_FALSE(b.OnRelease());

    // Held: full opacity; idle: the default.
    auto& group = *b.Owner().GetComponent<ui::CanvasGroup>();
    Push(InputEvent::FingerDown(4, At(b)));
    Frames(1);
    EXPECT_FLOAT_EQ(group.alpha, b.activeAlpha);
    EXPECT_FALSE(b.Toggle());
    Push(InputEvent::FingerUp(4, At(b)));
    Frames(1);
    EXPECT_FLOAT_EQ(group.alpha, b.defaultAlpha);

    // Not interactable: no press, dimmed, but a drag that began on it is followed.
    b.Interactable = false;
    Push(InputEvent::FingerDown(5, At(b)));
    Frames(1);
    EXPECT_FALSE(b.IsPressed());
    EXPECT_FALSE(b.OnPress());
    EXPECT_FLOAT_EQ(group.alpha, b.disableAlpha);
    // Finger 5 has stayed down since the refused press, so this move continues the same touch.
    // MoveInput follows it although IsPressed stayed false.
    Push(InputEvent::FingerMove(5, At(b, {40, 0})));
    Frames(1);
    EXPECT_GT(b.MoveInput().x, 0);
    EXPECT_GE(b.GetRect().Width(), ui::style::kTouchTarget) << "a thumb can hit it";
}

TEST_F(FP_InputTest, KnobSpringsBackAndADisabledJoystickLetsFingersThrough)
{
    Rig r = MakePlayer();
    FP_Joystick& j = *r.joystick;
    // The press lands 20 units right of the centre, and the knob goes there at once, without a
    // move event.
    Push(InputEvent::FingerDown(1, At(j, {20, 0})));
    // The fixed step of 0.02 s makes the size of the spring-back below predictable.
    Frames(1, 0.02f);
    EXPECT_NEAR(j.stick->anchoredPosition.x, 20, 1e-3);
    auto& group = *j.Owner().GetComponent<ui::CanvasGroup>();
    EXPECT_FLOAT_EQ(group.alpha, j.colorAlpha.pressedAlpha);
    Push(InputEvent::FingerUp(1, At(j, {20, 0})));
    Frames(1, 0.02f); // 20 - 20 x 15 x 0.02 = 14
    EXPECT_NEAR(j.stick->anchoredPosition.x, 14, 1e-3);
    Frames(1, 0.02f); // within 15: home
    // The comparison can be exact because the knob is set to its home. By the scaling step alone
    // each frame would leave 0.7 of the offset, 14 then 9.8 and so on, and it would not land on 0
    // here.
    EXPECT_EQ(j.stick->anchoredPosition, glm::vec2(0));
    EXPECT_FLOAT_EQ(group.alpha, j.colorAlpha.idleAlpha);

    j.Enable(false);
    Frames(1, 0.02f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    Push(InputEvent::FingerDown(2, At(j)));
    Frames(1);
    EXPECT_FALSE(j.IsPressed());
    // IsPressed alone would also be false if the disabled joystick swallowed the finger. The press
    // target shows that the touch did not land on it.
    EXPECT_NE(ui::EventSystem::Current()->PressTarget(2), &j.Owner());
}

TEST_F(FP_InputTest, CapsLockSwitchesToKeyboardAndMouseAndBack)
{
    Rig r = MakePlayer();
    EXPECT_FALSE(r.controller->EmulatePCInput()) << "touch at start";
    // Both keys stay down until the end of the test, so the same held keys are read as nothing on
    // touch, as movement and running in desktop mode, and as nothing again after the switch back.
    Key(Key::W, true);
    Key(Key::LeftShift, true);
    Frames(30);
    EXPECT_EQ(r.input->MoveInput(), glm::vec3(0)) << "the keyboard is not read on touch";
    EXPECT_FALSE(r.input->Run());

    Tap(Key::CapsLock);
    ASSERT_TRUE(r.controller->EmulatePCInput());
    Frames(30);
    EXPECT_NEAR(r.input->MoveInput().z, 1, 1e-4);
    EXPECT_TRUE(r.input->Run());
    Push(InputEvent::MouseDown({10, 10}, MouseButton::Left));
    Frames(1);
    EXPECT_TRUE(r.input->Shoot());
    Push(InputEvent::MouseUp({10, 10}, MouseButton::Left));
    Frames(1);
    EXPECT_FALSE(r.input->Shoot());
    // A click quicker than a frame (a slow frame, a light tap) still fires once.
    Push(InputEvent::MouseDown({10, 10}, MouseButton::Left));
    Push(InputEvent::MouseUp({10, 10}, MouseButton::Left));
    Frames(1);
    EXPECT_TRUE(r.input->Shoot());
    Frames(1);
    EXPECT_FALSE(r.input->Shoot());
    // The fire button's drag still turns the view in desktop mode.
    Push(InputEvent::FingerDown(3, At(*r.shotButton)));
    Frames(1);
    Push(InputEvent::FingerMove(3, At(*r.shotButton, {30, 0})));
    Frames(1);
    EXPECT_NEAR(r.input->ShotInput().x, 30, 0.05);

    // Puts the cursor in the state of desktop play, so the checks after the next CapsLock show
    // that leaving the mode frees and shows it.
    Input::SetCursorLocked(true);
    Input::SetCursorVisible(false);
    Tap(Key::CapsLock);
    EXPECT_FALSE(r.controller->EmulatePCInput());
    EXPECT_FALSE(Input::CursorLocked());
    EXPECT_TRUE(Input::CursorVisible());
    EXPECT_EQ(r.input->MoveInput(), glm::vec3(0));
}

TEST_F(FP_InputTest, FastTurnEndsHalfACircleAwayWhateverTheFrameTimes)
{
    Rig r = MakePlayer();
    auto& turn = r.object->AddComponent<FP_FastTurn>();
    turn.playerInput = r.input;
    // Starting from 30 degrees rather than 0 shows that the half turn is added to the current
    // heading: 30 + 180 = 210.
    r.object->GetTransform().SetEulerAngles({0, 30, 0});
    Push(InputEvent::FingerDown(6, At(*r.turnButton)));
    Frames(1, 0.013f);
    EXPECT_TRUE(turn.Turning());
    // Uneven steps, 0.251 s in all with the first frame. Adding up speed times frame time would be
    // likely to stop short of or past the half circle; the end must be exact all the same.
    for (float dt : {0.05f, 0.031f, 0.007f, 0.11f, 0.04f})
        Frames(1, dt); // a press held through the turn starts no second one
    Push(InputEvent::FingerUp(6, At(*r.turnButton)));
    Frames(4, 0.05f);
    EXPECT_FALSE(turn.Turning());
    // Directions are compared instead of angles, since one heading can be written in several ways,
    // such as 210 and -150 degrees.
    glm::vec3 forward = r.object->GetTransform().Forward();
    glm::vec3 expected = Transform::EulerToQuat({0, 210, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, expected), 0, 1e-5);
}

TEST_F(FP_InputTest, ADynamicButtonFollowsItsFingerAndGoesBack)
{
    Rig r = MakePlayer();
    FP_Button& b = *r.shotButton;
    b.Dynamic = true;
    // Taken before the press, because the button's own rectangle moves with the finger from then
    // on.
    glm::vec2 home = b.GetRect().Center();
    Push(InputEvent::FingerDown(3, At(b)));
    Frames(1);
    Push(InputEvent::FingerMove(3, At(b, {-150, -80})));
    Frames(2);
    // Brings the layout up to date before the rectangle is read, so that it reflects the button's
    // new position.
    ui::ForceRebuildLayout();
    EXPECT_NEAR(glm::distance(b.GetRect().Center(), home + glm::vec2(-150, -80)), 0, 0.01f);
    Push(InputEvent::FingerUp(3, At(b, {-150, -80})));
    Frames(2);
    ui::ForceRebuildLayout();
    EXPECT_NEAR(glm::distance(b.GetRect().Center(), home), 0, 0.01f);
}
