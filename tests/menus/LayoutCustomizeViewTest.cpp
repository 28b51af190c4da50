#include "SettingsFixture.h"

#include "menus/CustomLayoutButton.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Widget.h"

#include <map>
#include <string>

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

glm::vec2 Stored(const std::string& key)
{
    return {Store().GetFloat("layout_" + key + "_x", -1), Store().GetFloat("layout_" + key + "_y", -1)};
}

/// Where the match's display puts each control, as centres on the 1920x1080 canvas.
const std::map<std::string, glm::vec2>& Defaults()
{
    static const std::map<std::string, glm::vec2> defaults = {
        {"MovementJoystick", {260, 830}},  // 260 from the left, 250 up from the bottom
        {"RunButton", {260, 560}},         //
        {"FireButton", {1690, 840}},       // 230 from the right, 240 up
        {"UtilityButton", {1830, 460}},    // the top row of the right hand
        {"AltFireButton", {1230, 460}},    //
        {"InteractionButton", {960, 764}}, // its lower edge 260 over the bottom, 112 tall
    };
    return defaults;
}
} // namespace

/// The menu's touch-layout editor over the settings screen.
class LayoutCustomizeViewTest : public SettingsMenuTest
{
protected:
    CustomLayoutButton* Copy(const std::string& key)
    {
        for (CustomLayoutButton* button : editor->Buttons())
            if (button->SaveKey() == key)
                return button;
        return nullptr;
    }
    glm::vec2 Shown(const std::string& key)
    {
        return Copy(key)->Owner().GetComponent<engine::ui::Widget>()->GetRect().Center();
    }
};

// A first start writes every key from the copies' places, and opening the editor moves none.
TEST_F(LayoutCustomizeViewTest, AFreshStoreGetsEveryKeyFromTheCopiesAndOpeningMovesNothing)
{
    ASSERT_EQ(editor->Buttons().size(), 13u);
    for (CustomLayoutButton* copy : editor->Buttons())
        EXPECT_TRUE(Store().HasKey(copy->KeyX()) && Store().HasKey(copy->KeyY())) << copy->SaveKey();
    OpenSettings();
    OpenEditor();
    EXPECT_EQ(View::ViewManager::PopupView(), editor);
    EXPECT_EQ(View::ViewManager::CurrentView(), settings) << "the settings stay current beneath";
    for (const auto& [key, at] : Defaults())
    {
        EXPECT_EQ(Stored(key), at) << key;
        EXPECT_EQ(Shown(key), at) << key;
    }
}

// The editor first opened after the window changed shape shows every copy where its side of the
// screen puts it: on a 4:3 screen (a 1440 wide canvas) the right hand's buttons come 480 closer.
TEST_F(LayoutCustomizeViewTest, OpenedOnANarrowerWindowTheCopiesKeepTheirSides)
{
    engine::Input::Push(engine::InputEvent::Resize({1024, 768}));
    Frames(2);
    OpenSettings();
    OpenEditor();
    for (const auto& [key, at] : Defaults())
    {
        glm::vec2 shown = at;
        if (key == "FireButton" || key == "UtilityButton" || key == "AltFireButton")
            shown.x -= 480;
        else if (key == "InteractionButton")
            shown.x -= 240;
        EXPECT_EQ(Shown(key), shown) << key;
        EXPECT_EQ(Stored(key), at) << key;
    }
}

// A copy dragged and let go stores where it was dropped; the editor opens with it there, also
// after a restart; reset puts every key and every copy back.
TEST_F(LayoutCustomizeViewTest, ADroppedCopyIsStoredAndKeptUntilReset)
{
    OpenSettings();
    OpenEditor();
    Drag(Defaults().at("FireButton"), {600, 450});
    EXPECT_EQ(Stored("FireButton"), glm::vec2(600, 450));
    EXPECT_EQ(Shown("FireButton"), glm::vec2(600, 450));
    // Past the edge the copy stops at it, whole: the joystick is 320 across.
    Drag(Defaults().at("MovementJoystick"), {30, 1060});
    EXPECT_EQ(Stored("MovementJoystick"), glm::vec2(160, 920));
    Back(); // the editor closes on the back key, the settings stay
    EXPECT_EQ(View::ViewManager::PopupView(), nullptr);
    EXPECT_TRUE(settings->Shown());

    RestartToMenu();
    OpenSettings();
    OpenEditor();
    EXPECT_EQ(Shown("FireButton"), glm::vec2(600, 450));
    EXPECT_EQ(Shown("MovementJoystick"), glm::vec2(160, 920));

    editor->m_ResetButton->onClick.Invoke();
    Frames(1);
    for (const auto& [key, at] : Defaults())
    {
        EXPECT_EQ(Stored(key), at) << key;
        EXPECT_EQ(Shown(key), at) << key;
    }
}

// Closing the editor in the middle of a drag ends it: letting go afterwards stores nothing.
TEST_F(LayoutCustomizeViewTest, ClosingTheEditorMidDragStoresNothing)
{
    OpenSettings();
    OpenEditor();
    Drag(Defaults().at("RunButton"), {900, 300}, false);
    EXPECT_TRUE(Copy("RunButton")->Pressed());
    editor->m_ExitButton->onClick.Invoke();
    Frames(1);
    engine::Input::Push(engine::InputEvent::MouseUp(Px({900, 300})));
    Frames(2);
    EXPECT_FALSE(Copy("RunButton")->Pressed());
    EXPECT_EQ(Stored("RunButton"), Defaults().at("RunButton"));
}
