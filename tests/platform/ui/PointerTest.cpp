/*
 * Drives the UI's pointer routing with synthetic mouse, finger and wheel input, and checks which
 * control gets a press, click, drag or scroll. Each test builds widgets under the fixture's
 * canvas, queues events with Push, then runs Frames so that they are handled before anything is
 * checked. Layout is written in canvas units while events carry screen pixels, so positions go
 * through Px, which multiplies by 2/3; offsets added after Px are already pixels. Several events
 * pushed before one Frames call are handled in the order they were pushed.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <map>

using namespace engine;
using namespace engine::ui;

namespace
{
/// A script on a raycast target that writes down what its pointers do.
struct Recorder : Component, PointerHandler, DragHandler
{
    // One entry per callback, as "what:pointerId", so a test can compare order and pointer
    // together. The mouse shows up as pointer -1, a finger under its own id.
    std::vector<std::string> log;
    // Overwritten by every callback, so after a gesture it holds the position of the last event
    // delivered.
    glm::vec2 lastCanvasPosition{0};
    void Note(const char* what, const PointerEvent& e)
    {
        log.push_back(fmt::format("{}:{}", what, e.pointerId));
        lastCanvasPosition = e.canvasPosition;
    }
    void OnPointerEnter(const PointerEvent& e) override { Note("enter", e); }
    void OnPointerExit(const PointerEvent& e) override { Note("exit", e); }
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
};

class PointerTest : public UiTest
{
protected:
    // The counter is captured by reference, so it must outlive every click the button can receive.
    // The position is the button's corner nearest the origin: A at {100, 100} covers x 100 to 400
    // and y 100 to 200.
    Button& MakeButton(const std::string& name, glm::vec2 position, int& clicks)
    {
        Button& b = CreateButton(RootT(), name, false, name);
        b.Place({0, 0}, position, {300, 100});
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    /// The middle of a canvas rectangle, in screen pixels.
    static glm::vec2 At(const Widget& w, glm::vec2 offset = {0, 0})
    {
        // The offset is in canvas units because it is added before the conversion. For C, centred
        // at (1050, 150), an offset of {40, 10} gives (1090, 160), about (726.7, 106.7) in pixels.
        return Px(w.GetRect().Center() + offset);
    }
};
} // namespace

TEST_F(PointerTest, EachFingerKeepsTheControlItWentDownOn)
{
    int clicksA = 0, clicksB = 0, clicksC = 0;
    Button& a = MakeButton("A", {100, 100}, clicksA);
    Button& b = MakeButton("B", {500, 100}, clicksB);
    Button& c = MakeButton("C", {900, 100}, clicksC);
    // At reads the buttons' rectangles, so a frame runs first to have them laid out.
    Frames(1);

    Push(InputEvent::FingerDown(1, At(a)));
    Push(InputEvent::FingerDown(2, At(b)));
    Push(InputEvent::FingerDown(3, At(c)));
    Frames(1);
    EXPECT_TRUE(a.IsPressed() && b.IsPressed() && c.IsPressed());

    // Finger 1 slides over B: it still belongs to A, and B does not take it.
    Push(InputEvent::FingerMove(1, At(b, {0, 20})));
    // About 41 units of travel is well past the 10-unit drag threshold, yet C still gets its click
    // below, unlike the list item in the scrolling test, whose press turns into a scroll.
    Push(InputEvent::FingerMove(3, At(c, {40, 10})));
    Frames(1);
    EXPECT_EQ(EventSystem::Current()->PressTarget(1), &a.Owner());
    EXPECT_EQ(EventSystem::Current()->PressTarget(2), &b.Owner());

    // Up over another control is no click for either; the others click where they started.
    Push(InputEvent::FingerUp(1, At(b, {0, 20})));
    Frames(1);
    EXPECT_FALSE(a.IsPressed());
    EXPECT_TRUE(b.IsPressed()) << "finger 2 still holds B";
    Push(InputEvent::FingerUp(2, At(b)));
    Push(InputEvent::FingerUp(3, At(c, {40, 10})));
    Frames(1);
    EXPECT_EQ(clicksA, 0);
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksC, 1);

    // A finger that wanders off and comes back still clicks its control; a disabled one does not.
    Push(InputEvent::FingerDown(4, At(a)));
    // Raw pixels, not passed through Px: this is (1800, 1050) in canvas units, clear of all three
    // buttons.
    Push(InputEvent::FingerMove(4, {1200, 700}));
    Push(InputEvent::FingerMove(4, At(a, {10, 0})));
    Push(InputEvent::FingerUp(4, At(a, {10, 0})));
    Frames(1);
    EXPECT_EQ(clicksA, 1);
    c.interactable = false;
    Push(InputEvent::FingerDown(5, At(c)));
    Push(InputEvent::FingerUp(5, At(c)));
    Frames(1);
    EXPECT_EQ(clicksC, 1);
}

TEST_F(PointerTest, ScriptHandlersHearPressDragAndHoverInOrder)
{
    Image& pad = CreatePanel(RootT(), "Pad");
    pad.Place({0, 0}, {0, 0}, {600, 600});
    auto& rec = pad.Owner().AddComponent<Recorder>();
    Frames(1);

    // The move comes before the press so that the pad has been entered by the time it is pressed.
    Push(InputEvent::MouseMove(Px({100, 100}), {0, 0}));
    Push(InputEvent::MouseDown(Px({100, 100})));
    Push(InputEvent::MouseMove(Px({104, 100}), {0, 0})); // under the 10-unit threshold
    Push(InputEvent::MouseMove(Px({130, 100}), {0, 0}));
    Push(InputEvent::MouseMove(Px({900, 100}), {0, 0})); // off the pad: the drag stays
    Push(InputEvent::MouseUp(Px({900, 100})));
    Frames(1);
    // The 4-unit move leaves no entry. The move to 130 gives both begin and drag; the move to 900,
    // past the pad's edge at 600, gives a drag and then the exit. The release gives up before end,
    // and no click, because the press became a drag.
    std::vector<std::string> expected = {"enter:-1", "down:-1", "begin:-1", "drag:-1",
                                         "drag:-1",  "exit:-1", "up:-1",    "end:-1"};
    EXPECT_EQ(rec.log, expected);
    EXPECT_NEAR(rec.lastCanvasPosition.x, 900, 0.01f) << "positions arrive in canvas units";

    // A press and release in place is a click.
    rec.log.clear();
    Push(InputEvent::FingerDown(8, Px({50, 50})));
    Push(InputEvent::FingerUp(8, Px({52, 50})));
    Frames(1);
    // The 2 units between press and release stay under the threshold, so no drag begins. The
    // finger also brings no enter or exit, unlike the mouse above.
    expected = {"down:8", "up:8", "click:8"};
    EXPECT_EQ(rec.log, expected);
}

TEST_F(PointerTest, CanvasGroupsBlockOrPassPointersAndDisableControls)
{
    int clicks = 0;
    Button& button = MakeButton("Under", {100, 100}, clicks);
    Image& overlay = CreatePanel(RootT(), "Overlay"); // later sibling: drawn and hit on top
    overlay.Fill();
    auto& overlayGroup = overlay.Owner().AddComponent<CanvasGroup>();
    Frames(1);
    auto tap = [&](std::int64_t finger)
    {
        Push(InputEvent::FingerDown(finger, At(button)));
        Push(InputEvent::FingerUp(finger, At(button)));
        Frames(1);
    };

    tap(1);
    EXPECT_EQ(clicks, 0) << "the overlay catches the tap";
    overlayGroup.blocksRaycasts = false;
    tap(2);
    EXPECT_EQ(clicks, 1) << "the overlay lets it through";

    // The group sits on the button's own object. The button's own interactable flag is never
    // touched here, so IsInteractable has to take the group into account.
    auto& buttonGroup = button.Owner().AddComponent<CanvasGroup>();
    buttonGroup.interactable = false;
    tap(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsInteractable());
    buttonGroup.interactable = true;
    tap(4);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, ScrollListDragsWithInertiaStopsAtItsEndsAndTakesTheWheel)
{
    ScrollView& view = CreateScrollView(RootT());
    view.Place({0, 0}, {0, 0}, {600, 400});
    int itemClicks = 0;
    for (int i = 0; i < 20; ++i)
    {
        Button& item = CreateButton(ScrollContent(view), fmt::format("Item {}", i));
        item.sizeDelta = {0, 100};
        item.onClick.AddListener([&itemClicks] { ++itemClicks; });
    }
    Frames(1);
    Widget& content = *view.content;
    // 8 padding, 20 items of 100 with 7 gaps of 8... 19 gaps, 8 padding: 2168 units; the
    // viewport is 400 less 8 on each side.
    ASSERT_NEAR(content.GetRect().Height(), 2168, 0.01f);
    // The range of the scroll, 1784 units: anchoredPosition.y runs from 0 at the top to -1784 at
    // the end.
    const float maxScroll = 2168 - 384;

    // A drag that starts on an item scrolls the list; the item's press ends without a click.
    glm::vec2 start = Px({300, 300});
    Push(InputEvent::FingerDown(1, start));
    Push(InputEvent::FingerMove(1, start + glm::vec2(0, -10))); // past the threshold: the drag begins here
    Frames(1);
    // Each move is 20 pixels, 30 units, in a frame of its own, so the list has a steady speed to
    // keep at release. The 10 pixels that started the drag do not scroll, hence -300 and not -315.
    for (int i = 1; i <= 10; ++i)
    {
        Push(InputEvent::FingerMove(1, start + glm::vec2(0, -10 - 20.0f * i)));
        Frames(1);
    }
    EXPECT_NEAR(content.anchoredPosition.y, -300, 0.01f) << "200 pixels are 300 units";
    // Lifts exactly where the last move ended (-10 - 200), so the release adds no travel.
    Push(InputEvent::FingerUp(1, start + glm::vec2(0, -210)));
    Frames(1);
    EXPECT_EQ(itemClicks, 0);
    float released = content.anchoredPosition.y;
    EXPECT_LT(view.Velocity().y, -500) << "the list keeps the finger's speed";
    Frames(30);
    float coasted = content.anchoredPosition.y;
    EXPECT_LT(coasted, released - 100) << "it coasts on";
    Frames(300);
    EXPECT_EQ(view.Velocity().y, 0.0f) << "and comes to rest";
    EXPECT_GE(content.anchoredPosition.y, -maxScroll);

    // A fling past the end stops at the end.
    for (int i = 0; i < 3; ++i)
    {
        Push(InputEvent::FingerDown(2, start));
        Push(InputEvent::FingerMove(2, start + glm::vec2(0, -10)));
        Push(InputEvent::FingerMove(2, start + glm::vec2(0, -250)));
        Frames(1);
        Push(InputEvent::FingerUp(2, start + glm::vec2(0, -250)));
        Frames(120);
    }
    EXPECT_NEAR(content.anchoredPosition.y, -maxScroll, 0.01f);

    // The wheel: away from the user scrolls back up, 60 units a step, never past the top.
    Push(InputEvent::MouseMove(Px({300, 200}), {0, 0}));
    Push(InputEvent::Wheel({0, 2}));
    Frames(1);
    EXPECT_NEAR(content.anchoredPosition.y, -maxScroll + 120, 0.01f);
    // A hundred steps ask for 6000 units, far more than the 1664 left, so the list has to be held
    // at 0.
    Push(InputEvent::Wheel({0, 100}));
    Frames(1);
    EXPECT_NEAR(content.anchoredPosition.y, 0, 0.01f);

    // A still tap on an item is a click.
    Push(InputEvent::FingerDown(3, Px({300, 60})));
    Push(InputEvent::FingerUp(3, Px({300, 60})));
    Frames(1);
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(PointerTest, SliderFollowsPressAndDragInWholeNumbers)
{
    Slider& slider = CreateSlider(RootT());
    slider.Place({0, 0}, {100, 400}, {480, 64});
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Frames(1);

    Push(InputEvent::MouseMove(Px({100 + 480 * 0.26f, 432}), {0, 0}));
    Push(InputEvent::MouseDown(Px({100 + 480 * 0.26f, 432})));
    Frames(1);
    EXPECT_EQ(slider.Value(), 3.0f) << "2.6 rounds to 3";
    for (float x : {200.0f, 340.0f, 340.5f, 900.0f})
        Push(InputEvent::MouseMove(Px({x, 500}), {0, 0})); // the drag goes on below the slider
    Push(InputEvent::MouseUp(Px({900, 500})));
    Frames(1);
    EXPECT_EQ(slider.Value(), 10.0f) << "past the end is the maximum";
    // From x = 200 the value is 100 / 480 * 10 = 2.08, so 2; 340 gives exactly 5; 340.5 gives
    // 5.01, which rounds to 5 again and raises no event; 900 is held at 10.
    std::vector<float> expected = {3, 2, 5, 10};
    EXPECT_EQ(heard, expected) << "one event per change";
    // The handle and fill are read straight after, so the layout is rebuilt first. Their expected
    // x of 580 is the slider's far edge, 100 + 480.
    ForceRebuildLayout();
    EXPECT_NEAR(slider.handle->GetRect().Center().x, 580, 0.01f) << "the handle sits at the value";
    EXPECT_NEAR(slider.fill->GetRect().max.x, 580, 0.01f);
}

TEST_F(PointerTest, TogglesInAGroupKeepOneOn)
{
    auto& group = RootT().Owner().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i)
    {
        Toggle& t = CreateToggle(RootT(), fmt::format("Option {}", i));
        t.Place({0, 0}, {100, 100 + 150.0f * i}, {420, 112});
        // The state is set before the toggle joins the group and before its listener is attached,
        // so setting up leaves nothing in heard.
        t.SetIsOn(i == 0, false);
        t.SetGroup(&group);
        // The index is copied because the loop variable is gone by the time the listener runs;
        // heard is shared by reference.
        t.onValueChanged.AddListener([&heard, i](bool on)
                                     { heard.push_back(fmt::format("{}{}", i, on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    Frames(1);
    auto tap = [&](Toggle& t)
    {
        Push(InputEvent::FingerDown(1, Px(t.GetRect().Center())));
        Push(InputEvent::FingerUp(1, Px(t.GetRect().Center())));
        Frames(1);
    };
    tap(*toggles[1]);
    EXPECT_EQ(group.ActiveToggle(), toggles[1]);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_FALSE(toggles[0]->graphic->Enabled()) << "the check mark hides";
    tap(*toggles[1]);
    EXPECT_TRUE(toggles[1]->IsOn()) << "the group does not switch off";
    // The old toggle reports off before the new one reports on, and the second tap on the active
    // toggle adds nothing.
    std::vector<std::string> expected = {"0-", "1+"};
    EXPECT_EQ(heard, expected);

    group.allowSwitchOff = true;
    tap(*toggles[1]);
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

TEST_F(PointerTest, SidewaysListScrollsAlongXOnly)
{
    ScrollView& view = CreateScrollView(RootT());
    view.Place({0, 0}, {0, 0}, {600, 200});
    view.horizontal = true;
    view.vertical = false;
    Widget& content = *view.content;
    // Both components would otherwise size and arrange the content for a vertical list, working
    // against the size placed by hand below.
    content.Owner().GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
    content.Owner().GetComponent<ContentSizeFitter>()->SetEnabled(false);
    content.Place({0, 0}, {0, 0}, {1500, 184}); // 1500 wide in a 584-wide viewport
    Frames(1);

    glm::vec2 start = Px({300, 100});
    Push(InputEvent::FingerDown(1, start));
    Push(InputEvent::FingerMove(1, start + glm::vec2(-10, 0)));
    Push(InputEvent::FingerMove(1, start + glm::vec2(-160, 40))); // the vertical part is ignored
    Frames(1);
    // Only the 150 pixels after the drag began count: 150 * 1.5 = 225 units.
    EXPECT_NEAR(content.anchoredPosition.x, -225, 0.01f);
    EXPECT_EQ(content.anchoredPosition.y, 0.0f);
    // 2000 pixels is 3000 units against a range of 916. The finger is still down at the check, so
    // the limit holds during the drag and not only after release.
    Push(InputEvent::FingerMove(1, start + glm::vec2(-2000, 0)));
    Frames(1);
    EXPECT_NEAR(content.anchoredPosition.x, -(1500 - 584), 0.01f) << "held at the right end";
    Push(InputEvent::FingerUp(1, start + glm::vec2(-2000, 0)));
    Frames(1);
    // A plain wheel turned away from the user goes back towards the start.
    Push(InputEvent::MouseMove(Px({300, 100}), {0, 0}));
    Push(InputEvent::Wheel({0, 1}));
    Frames(1);
    EXPECT_NEAR(content.anchoredPosition.x, -(1500 - 584) + 60, 0.01f);
}
