#include "SettingsFixture.h"

#include "foundation/GameSettingManager.h"
#include "foundation/GraphicManager.h"
#include "foundation/LanguageManager.h"
#include "menus/HorizontalSelector.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <functional>

using TessarokGame::CustomUI::HorizontalSelector;
using View::SettingsView;

namespace
{
engine::SettingsStore& Store()
{
    return engine::SettingsStore::Instance();
}
} // namespace

class SettingsViewTest : public SettingsMenuTest
{
};

// Each setting changed on the screen is stored under its key, the control settings and the
// language take effect at once, the graphics ones when the screen is left, and all of them are
// there after the game is stopped and started again.
TEST_F(SettingsViewTest, EverySettingIsStoredTakesEffectAndIsThereAfterARestart)
{
    OpenSettings();
    SettingsView& s = *settings;
    s.m_FireModeSelector->OnLeftClicked(); // automatic to manual
    s.m_CameraSensitivitySlider->SetValue(2.5f);
    s.m_MusicVolumeSlider->SetValue(0);
    s.m_SFXVolumeSlider->SetValue(0.5f);
    s.m_GameQualitySelector->SetIndex(1);
    s.m_RenderingDistanceSelector->SetIndex(0);
    s.m_AntiAliasingSelector->SetIndex(0);
    s.m_VSyncSelector->SetIndex(0);
    s.m_LanguageSelector->OnRightClicked(); // English to Korean

    GameSettingManager& controls = *GameSettingManager::Instance();
    EXPECT_FALSE(controls.AutoFire()) << "the next match fires as chosen here";
    EXPECT_FLOAT_EQ(controls.CameraSensitivity(), 2.5f);
    // This screen's texts change with the language at once, and its selector stays on it.
    EXPECT_EQ(s.m_TitleText->text, "설정");
    EXPECT_EQ(s.m_FireModeSelector->value(), "수동");
    EXPECT_EQ(s.m_LanguageSelector->index(), 1);
    EXPECT_EQ(LanguageManager::GetLanguage(), ::Language::Korean);
    EXPECT_EQ(Store().GetInt("GraphicQuality", -1), 4) << "graphics wait for the screen to close";

    Back();
    EXPECT_EQ(View::ViewManager::CurrentView(), Eng().FindObjectOfType<View::MainView>());
    // A volume is stored as 0.0001 + 0.9999 x the slider.
    const std::pair<const char*, int> ints[] = {
        {"FireMode", 0},        {"GraphicQuality", 1},      {"GraphicRenderingDistance", 0},
        {"GraphicAAMethod", 0}, {"GraphicVerticalSync", 0}, {"Language", 1}};
    for (const auto& [key, value] : ints)
        EXPECT_EQ(Store().GetInt(key, -1), value) << key;
    const std::pair<const char*, float> floats[] = {
        {"CameraSensitivity", 2.5f}, {"MusicVolume", 0.0001f}, {"SFXVolume", 0.50005f}};
    for (const auto& [key, value] : floats)
        EXPECT_NEAR(Store().GetFloat(key, -1), value, 1e-6f) << key;

    RestartToMenu();
    OpenSettings();
    SettingsView& again = *settings;
    EXPECT_FALSE(GameSettingManager::Instance()->AutoFire());
    EXPECT_EQ(again.m_FireModeSelector->index(), 0);
    EXPECT_FLOAT_EQ(again.m_CameraSensitivitySlider->Value(), 2.5f);
    // The sliders show the volumes as stored.
    EXPECT_NEAR(again.m_MusicVolumeSlider->Value(), 0.0001f, 1e-7f);
    EXPECT_NEAR(again.m_SFXVolumeSlider->Value(), 0.50005f, 1e-6f);
    EXPECT_EQ(again.m_GameQualitySelector->index(), 1);
    EXPECT_EQ(again.m_RenderingDistanceSelector->index(), 0);
    EXPECT_EQ(again.m_AntiAliasingSelector->index(), 0);
    EXPECT_EQ(again.m_VSyncSelector->index(), 0);
    EXPECT_EQ(again.m_LanguageSelector->index(), 1);
    EXPECT_EQ(again.m_TitleText->text, "설정");
}

// Setting the selectors up on opening runs their handlers with the current values, silently;
// the screen always opens on the game page; the back key leaves it and applies the graphics.
TEST_F(SettingsViewTest, OpensOnTheGamePageWithoutAClickAndTheBackKeyAppliesTheQuality)
{
    OpenSettings();
    settings->m_TypeSelector->OnRightClicked();
    EXPECT_EQ(settings->CurrentOption(), OptionType::Graphics);
    EXPECT_TRUE(settings->m_GraphicsContainer->ActiveSelf());
    EXPECT_FALSE(settings->m_GameSettingContainer->ActiveSelf());
    Back();

    {
        ClickCounter counter;
        OpenSettings();
        EXPECT_EQ(counter.Clicks(), 0);
        EXPECT_EQ(settings->CurrentOption(), OptionType::GameSettings);
        EXPECT_EQ(settings->m_TypeSelector->index(), 0);
        EXPECT_TRUE(settings->m_GameSettingContainer->ActiveSelf());
        EXPECT_FALSE(settings->m_GraphicsContainer->ActiveSelf());
        EXPECT_FALSE(settings->m_VolumeControlContainer->ActiveSelf());
        settings->m_GameQualitySelector->SetIndex(2);
        EXPECT_EQ(counter.Clicks(), 1);
    }
    EscapeManager::HandleEscape();
    Frames(3);
    EXPECT_FALSE(settings->Shown());
    EXPECT_EQ(Store().GetInt("GraphicQuality", -1), 2);
    EXPECT_EQ(GraphicManager::Instance()->Quality(), TessarokGame::Graphic::GraphicQuality::Normal);
}

// A stored value that no entry of its selector has no longer breaks the screen's set-up: the
// selector shows the setting's default, and the setting becomes it.
TEST_F(SettingsViewTest, AStoredValueOutsideItsSelectorsListShowsTheDefault)
{
    struct Case
    {
        const char* key;
        int stored;
        HorizontalSelector* SettingsView::*selector;
        int shown;
    };
    const Case cases[] = {
        {"FireMode", 5, &SettingsView::m_FireModeSelector, 1},
        {"GraphicQuality", 9, &SettingsView::m_GameQualitySelector, 4},
        {"GraphicRenderingDistance", -1, &SettingsView::m_RenderingDistanceSelector, 2},
        {"GraphicAAMethod", 2, &SettingsView::m_AntiAliasingSelector, 1},
        {"GraphicVerticalSync", 7, &SettingsView::m_VSyncSelector, 1},
    };
    for (const Case& c : cases)
        Store().SetInt(c.key, c.stored);
    Store().Save();
    RestartToMenu();
    int errors = engine::Log::ErrorCount();
    OpenSettings();
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
    for (const Case& c : cases)
        EXPECT_EQ((settings->*c.selector)->index(), c.shown) << c.key;
    EXPECT_TRUE(GameSettingManager::Instance()->AutoFire());
    Back();
    for (const Case& c : cases)
        EXPECT_EQ(Store().GetInt(c.key, -9), c.shown) << c.key;
}
