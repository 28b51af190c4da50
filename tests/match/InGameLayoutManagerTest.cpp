#include "combatants/MatchFixture.h"

#include "foundation/GameSettingManager.h"
#include "match/InGameLayoutManager.h"
#include "menus/CustomLayoutReceiver.h"
#include "platform/core/Transform.h"
#include "platform/ui/Widget.h"

/// Touch controls with receivers on a 1280x720 screen (a 1920x1080 canvas), under a group that
/// covers the canvas as the match's does, and the match's layout manager.
class InGameLayoutManagerTest : public MatchTest
{
protected:
    void SetUp() override
    {
        MatchTest::SetUp();
        m_Group = &engine::ui::CreateWidget(RootT(), "TouchControls");
        m_Group->Fill();
    }
    /// A round control of `size` placed by its centre `centre` on `anchor`.
    CustomLayoutReceiver& Receiver(const char* key, glm::vec2 anchor, glm::vec2 centre, float size)
    {
        auto& control = engine::ui::CreateWidget(m_Group->GetTransform(), key);
        control.Place(anchor, centre, {size, size});
        control.pivot = {0.5f, 0.5f};
        auto& receiver = control.Owner().AddComponent<CustomLayoutReceiver>();
        receiver.m_SaveKey = key;
        return receiver;
    }
    static glm::vec2 Centre(const CustomLayoutReceiver& receiver)
    {
        return receiver.Owner().GetComponent<engine::ui::Widget>()->GetRect().Center();
    }
    engine::ui::Widget* m_Group = nullptr;
};

TEST_F(InGameLayoutManagerTest, RegistersOnceEveryControlIsPlacedAndMovesAControlWhenItsKeyChanges)
{
    auto& store = engine::SettingsStore::Instance();
    store.SetFloat("layout_fire_x", 300);
    store.SetFloat("layout_fire_y", 200);
    auto& settings = Settings();
    // The fire button at the bottom right, the run button at the bottom left.
    auto& fire = Receiver("fire", {1, 1}, {-230, -240}, 240);
    auto& run = Receiver("run", {0, 1}, {260, -520}, 128);
    Active().CreateObject("Layout").AddComponent<InGameLayoutManager>();
    Frames(3);
    EXPECT_FALSE(DependencyController::IsLoaded("InGameLayoutManager")); // waiting for the controls

    fire.Initialize();
    run.Initialize();
    Frames(2);
    EXPECT_TRUE(DependencyController::IsLoaded("InGameLayoutManager"));
    EXPECT_EQ(Centre(fire), glm::vec2(300, 200));
    EXPECT_EQ(Centre(run), glm::vec2(260, 560)); // not stored: where the scene put it
    EXPECT_EQ(run.DefaultPosition(), glm::vec2(260, 560));

    store.SetFloat("layout_run_x", 700);
    store.SetFloat("layout_run_y", 800);
    settings.OnLayoutUpdated().Invoke("run");
    Frames(1);
    EXPECT_EQ(Centre(run), glm::vec2(700, 800));
    EXPECT_EQ(Centre(fire), glm::vec2(300, 200));
}

// A stored place is measured on the 16:9 canvas from the side that the control's anchor names;
// on a narrower or wider screen the control keeps that distance, and whatever the shape it is
// shown whole, coming back to its place when the screen allows it again.
TEST_F(InGameLayoutManagerTest, AControlKeepsItsPlaceFromItsOwnSideAndStaysWholeOnEveryShapeOfScreen)
{
    auto& store = engine::SettingsStore::Instance();
    store.SetFloat("layout_fire_x", 1700);
    store.SetFloat("layout_fire_y", 900);
    // The joystick was dragged over to the right-hand side.
    store.SetFloat("layout_stick_x", 1700);
    store.SetFloat("layout_stick_y", 540);
    auto& fire = Receiver("fire", {1, 1}, {-230, -240}, 240);
    auto& stick = Receiver("stick", {0, 1}, {260, -250}, 320);
    fire.Initialize();
    stick.Initialize();

    struct Case
    {
        glm::vec2 screen;
        float canvasWidth;
        glm::vec2 fire, stick;
    };
    const Case cases[] = {
        {{1280, 720}, 1920, {1700, 900}, {1700, 540}},
        // 4:3: the fire button stays 220 from the right edge; the joystick stops at the edge.
        {{1024, 768}, 1440, {1220, 900}, {1280, 540}},
        {{2560, 1080}, 2560, {2340, 900}, {1700, 540}},
        {{1280, 720}, 1920, {1700, 900}, {1700, 540}},
    };
    for (const Case& c : cases)
    {
        Screen(c.screen);
        Frames(1);
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        ASSERT_FLOAT_EQ(Root().GetRect().Width(), c.canvasWidth);
        EXPECT_EQ(Centre(fire), c.fire);
        EXPECT_EQ(Centre(stick), c.stick);
        for (auto* receiver : {&fire, &stick})
        {
            const engine::Rect& rect = receiver->Owner().GetComponent<engine::ui::Widget>()->GetRect();
            EXPECT_GE(rect.min.x, 0);
            EXPECT_LE(rect.max.x, c.canvasWidth);
        }
    }
}
