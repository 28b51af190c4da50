#include "menus/SettingsFixture.h"

#include "combatants/FP_Button.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/FP_Joystick.h"
#include "combatants/Player.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GlobalData.h"
#include "foundation/GraphicManager.h"
#include "match/GameManager.h"
#include "match/InGameLayoutCustomizeView.h"
#include "match/InGameLayoutManager.h"
#include "match/InGameSettings.h"
#include "match/PauseGame.h"
#include "menus/CustomLayoutButton.h"
#include "menus/CustomLayoutReceiver.h"
#include "menus/HorizontalSelector.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Widget.h"

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}

glm::vec2 CentreOf(const engine::Component& control)
{
    return control.Owner().GetComponent<engine::ui::Widget>()->GetRect().Center();
}
} // namespace

/// The shipped shooting range, entered from the menu and paused, with its settings panel and
/// layout editor.
class InGameSettingsTest : public SettingsMenuTest
{
protected:
    void EnterRange()
    {
        GlobalData::TestingWeaponName = "M36";
        Eng().LoadScene("ShootingRange");
        ASSERT_TRUE(
            RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }, 30));
        pause = PauseGame::Instance();
        panel = pause->Owner().GetComponent<InGameSettings>();
        layout = pause->Owner().GetComponent<InGameLayoutCustomizeView>();
        ASSERT_TRUE(panel && layout);
        ASSERT_TRUE(panel->Ready());
        touch = Player::Instance()->Owner().GetComponent<FP_Input>()->mobileInputs;
        // Played on a touch screen: the match's own controls show.
        FP_Controller::Instance()->SetEmulatePCInput(false);
        Frames(1);
        ASSERT_TRUE(touch.shotButton->Owner().ActiveInHierarchy());
    }
    void Back()
    {
        EscapeManager::HandleEscape();
        Frames(1);
    }
    CustomLayoutButton* Copy(const std::string& key)
    {
        for (CustomLayoutButton* button : layout->Buttons())
            if (button->SaveKey() == key)
                return button;
        return nullptr;
    }

    PauseGame* pause = nullptr;
    InGameSettings* panel = nullptr;
    InGameLayoutCustomizeView* layout = nullptr;
    Inputs touch;
};

// A fire mode and sensitivity chosen in the menu hold in the very next match; changed in the
// paused match they hold at once.
TEST_F(InGameSettingsTest, ControlSettingsFromTheMenuHoldInTheNextMatchAndChangeThereAtOnce)
{
    OpenSettings();
    settings->m_FireModeSelector->OnLeftClicked();
    settings->m_CameraSensitivitySlider->SetValue(2);
    EnterRange();
    GameSettingManager& controls = *GameSettingManager::Instance();
    EXPECT_FALSE(controls.AutoFire());
    EXPECT_FLOAT_EQ(controls.CameraSensitivity(), 2);

    pause->Show();
    pause->settingsButton->onClick.Invoke();
    EXPECT_EQ(panel->m_FireModeSelector->index(), 0);
    EXPECT_FLOAT_EQ(panel->m_CameraSensitivitySlider->Value(), 2);
    panel->m_FireModeSelector->OnRightClicked();
    panel->m_CameraSensitivitySlider->SetValue(0.5f);
    EXPECT_TRUE(controls.AutoFire());
    EXPECT_FLOAT_EQ(controls.CameraSensitivity(), 0.5f);
    EXPECT_EQ(Store().GetInt("FireMode", -1), 1);
    EXPECT_FLOAT_EQ(Store().GetFloat("CameraSensitivity", -1), 0.5f);
}

// The settings panel always opens on the game page; the back key peels the layers one at a
// time, the editor first, and closing the panel stores and applies the graphics.
TEST_F(InGameSettingsTest, TheBackKeyPeelsTheEditorThenThePanelThenThePause)
{
    EnterRange();
    pause->Show();
    pause->ShowSettings();
    EXPECT_TRUE(panel->Visible());
    EXPECT_FALSE(pause->PanelShowing());
    panel->m_TypeSelector->OnRightClicked();
    EXPECT_TRUE(panel->m_GraphicsContainer->ActiveSelf());
    panel->m_GameQualitySelector->SetIndex(0);
    panel->m_RenderingDistanceSelector->SetIndex(0);
    panel->m_LayoutCustomizingButton->onClick.Invoke();
    EXPECT_TRUE(layout->Visible());

    Back();
    EXPECT_FALSE(layout->Visible());
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(Store().GetInt("GraphicQuality", -1), 4);
    Back();
    EXPECT_FALSE(panel->Visible());
    EXPECT_TRUE(pause->PanelShowing());
    EXPECT_EQ(Store().GetInt("GraphicQuality", -1), 0);
    EXPECT_EQ(GraphicManager::Instance()->Quality(), TessarokGame::Graphic::GraphicQuality::VeryLow);
    // Short: the far plane comes in to 50.
    EXPECT_FLOAT_EQ(engine::Camera::Main()->farClipPlane, 50);

    pause->ShowSettings();
    EXPECT_EQ(panel->CurrentOption(), OptionType::GameSettings);
    EXPECT_TRUE(panel->m_GameSettingContainer->ActiveSelf());
    EXPECT_FALSE(panel->m_GraphicsContainer->ActiveSelf());
    Back();
    Back();
    EXPECT_FALSE(pause->Paused());
}

// A copy dropped in the paused match moves the match's own control there at once; reset puts
// every copy and every control back and rewrites the keys.
TEST_F(InGameSettingsTest, ADroppedCopyMovesTheMatchsControlAndResetPutsAllBack)
{
    EnterRange();
    FP_Button& fire = *touch.shotButton;
    FP_Joystick& stick = *touch.moveJoystick;
    const glm::vec2 fireHome = CentreOf(fire), stickHome = CentreOf(stick);
    EXPECT_EQ(fireHome, glm::vec2(1690, 840));
    EXPECT_EQ(stickHome, glm::vec2(260, 830));
    pause->Show();
    pause->ShowSettings();
    panel->m_LayoutCustomizingButton->onClick.Invoke();
    Frames(1);

    Drag(fireHome, {900, 600});
    EXPECT_EQ(CentreOf(fire), glm::vec2(900, 600));
    EXPECT_EQ(CentreOf(*Copy("FireButton")), glm::vec2(900, 600));
    Drag(stickHome, {1500, 300});
    EXPECT_EQ(CentreOf(stick), glm::vec2(1500, 300));

    layout->m_ResetButton->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(CentreOf(fire), fireHome);
    EXPECT_EQ(CentreOf(stick), stickHome);
    EXPECT_EQ(CentreOf(*Copy("FireButton")), fireHome);
    EXPECT_FLOAT_EQ(Store().GetFloat("layout_FireButton_x", -1), 1690);
    EXPECT_FLOAT_EQ(Store().GetFloat("layout_MovementJoystick_y", -1), 830);
}

// A control placed on one shape of screen is shown whole on every other, copies and the match's
// own controls alike.
TEST_F(InGameSettingsTest, PlacedControlsStayWholeOnScreenWhenTheWindowChangesShape)
{
    EnterRange();
    pause->Show();
    pause->ShowSettings();
    panel->m_LayoutCustomizingButton->onClick.Invoke();
    Frames(1);
    // The joystick goes to the right-hand edge of a 16:9 screen.
    Drag(CentreOf(*touch.moveJoystick), {1760, 540});
    for (glm::vec2 screen : {glm::vec2(1024, 768), glm::vec2(2560, 1080), glm::vec2(1280, 720)})
    {
        engine::Input::Push(engine::InputEvent::Resize(screen));
        Frames(2);
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        float width = 1080 * screen.x / screen.y;
        std::vector<const engine::Component*> controls = {touch.moveJoystick.Get(), touch.shotButton.Get(),
                                                          touch.altFireButton.Get(), touch.runButton.Get()};
        for (CustomLayoutButton* copy : layout->Buttons())
            controls.push_back(copy);
        for (const engine::Component* control : controls)
        {
            const engine::Rect& rect = control->Owner().GetComponent<engine::ui::Widget>()->GetRect();
            EXPECT_GE(rect.min.x, -0.01f) << control->Owner().Name();
            EXPECT_LE(rect.max.x, width + 0.01f) << control->Owner().Name();
        }
    }
    EXPECT_EQ(CentreOf(*touch.moveJoystick), glm::vec2(1760, 540)) << "back on its place";
}
