/*
 * Feeds synthetic events into the static Input and checks what it reports. Pushed events are only
 * queued, so a test pushes, runs one or more frames and then queries. The state is global rather
 * than held by the fixture, so Input has to be installed on each new engine, as the last test does
 * by hand.
 */
#include "platform/core/EngineFixture.h"

#include "platform/input/Input.h"

using namespace engine;

namespace
{
class InputTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Input::Install(Eng());
    }
    void Push(const InputEvent& e) { Input::Push(e); }
};
} // namespace

TEST_F(InputTest, KeysReportDownHeldAndUpInTheirFrames)
{
    Push(InputEvent::KeyDown(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W)) << "events wait for the next frame's input phase";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    // With no new event, this frame separates the edge, which lasts one frame, from the held
    // state, which lasts until the release.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(Key::W));
    EXPECT_TRUE(Input::GetKey(Key::W));
    Push(InputEvent::KeyUp(Key::W));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));

    // A press and release inside one frame still shows both edges.
    Push(InputEvent::KeyDown(Key::Space));
    Push(InputEvent::KeyUp(Key::Space));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, KeyAxesEaseAtThreeUnitsASecondAndSnapOnReversal)
{
    Push(InputEvent::KeyDown(Key::D));
    Frames(10); // 10/60 s at 3 units a second
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    // Thirty more frames would add 1.5 to the 0.5 reached so far, so exactly 1 shows that the axis
    // is clamped.
    Frames(30);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1.0f);

    Push(InputEvent::KeyUp(Key::D));
    Push(InputEvent::KeyDown(Key::Left));
    // One frame eases by 3/60 = 0.05. Without the snap to zero the axis would still be near 0.95
    // here.
    Frames(1);
    // Reversing goes through zero at once, then eases the other way.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.05f, 1e-4f);

    // Opposite keys cancel; arrows and letters share the axis.
    Push(InputEvent::KeyDown(Key::W));
    Push(InputEvent::KeyDown(Key::Down));
    Frames(1);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0.0f);
    EXPECT_THROW(Input::GetAxis("Jump"), Exception);
}

TEST_F(InputTest, MouseAxesAreATenthPerPixelWithYUp)
{
    // Both moves fall in one frame: the position is the last one given, while the deltas add up to
    // (25, -15).
    Push(InputEvent::MouseMove({100, 100}, {20, -5}));
    Push(InputEvent::MouseMove({105, 90}, {5, -10}));
    Frames(1);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(105, 90));
    EXPECT_EQ(Input::MouseDelta(), glm::vec2(25, -15));
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 2.5f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), 1.5f, 1e-5f) << "moving up the screen is positive";
    Frames(1);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "motion lasts one frame";

    Push(InputEvent::MouseDown({10, 20}, MouseButton::Right));
    Push(InputEvent::Wheel({0, 2}));
    Frames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_EQ(Input::MouseScrollDelta(), glm::vec2(0, 2));
}

TEST_F(InputTest, TouchesAreTrackedFromPushedFingerEvents)
{
    // Finger ids are arbitrary, while GetTouch takes an index from 0 to TouchCount() - 1.
    Push(InputEvent::FingerDown(7, {100, 200}));
    Push(InputEvent::FingerDown(9, {500, 200}));
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_TRUE(Input::IsTouchScreenPresent());
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Push(InputEvent::FingerMove(7, {110, 190}));
    Push(InputEvent::FingerMove(7, {130, 180}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 200) at the last frame to (130, 180) now.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -20)) << "deltas add up over the frame";
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

    Push(InputEvent::FingerUp(9, {500, 210}));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // An ended touch stays listed for one frame so its phase can be read, and is dropped in the
    // next.
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_THROW(Input::GetTouch(3), ArgumentOutOfRange);

    // Losing the focus cancels fingers and lets go of keys, whose ups would never come.
    Push(InputEvent::KeyDown(Key::LeftShift));
    // The key must already be held before the focus goes, or there would be nothing to let go of.
    Frames(1);
    Push(InputEvent::Focus(false));
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetKeyUp(Key::LeftShift));
    EXPECT_FALSE(Input::HasFocus());
}

TEST_F(InputTest, StateIsClearedWhenTheEngineShutsDown)
{
    Push(InputEvent::KeyDown(Key::A));
    Push(InputEvent::Resize({800, 600}));
    Input::SetCursorLocked(true);
    Frames(1);
    ASSERT_TRUE(Input::GetKey(Key::A));
    EXPECT_EQ(Input::ScreenSize(), glm::vec2(800, 600));
    Push(InputEvent::KeyDown(Key::B)); // still queued at shutdown

    // Reset first: assigning alone would construct the new engine while the old one still lives.
    m_Engine.reset();
    m_Engine = std::make_unique<Engine>();
    Input::Install(Eng());
    // Without this frame a leftover press of B would stay queued and its check would pass
    // regardless.
    Frames(1);
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::B));
    EXPECT_FALSE(Input::CursorLocked());
    EXPECT_EQ(Input::ScreenSize(), glm::vec2(0));
}
