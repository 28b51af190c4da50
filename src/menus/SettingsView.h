#pragma once

#include "menus/OptionType.h"
#include "menus/ViewBase.h"

namespace engine::ui
{
class Button;
class Slider;
class Text;
} // namespace engine::ui
namespace TessarokGame::CustomUI
{
class HorizontalSelector;
}

namespace View
{
class LayoutCustomizeView;

/// The menu's settings: three pages picked with a selector. The game page holds the language,
/// the fire mode, the look sensitivity and the way to the touch-layout editor; the graphics
/// page the quality, view distance, anti-aliasing and vertical sync (stored and applied when
/// the screen is left); the sound page the music and effect volumes. Language, fire mode,
/// sensitivity and volumes are stored, and take effect, at once.
class SettingsView : public ViewBase
{
public:
    using Selector = TessarokGame::CustomUI::HorizontalSelector;

    // Set when the scene is built.
    ViewBase* m_MainView = nullptr;
    LayoutCustomizeView* m_LayoutCustomizeView = nullptr;
    Selector* m_TypeSelector = nullptr;
    engine::ui::Button* m_BackButton = nullptr;
    engine::GameObject* m_GameSettingContainer = nullptr;
    /// Entries 0 English and 1 Korean, the `Language` values.
    Selector* m_LanguageSelector = nullptr;
    Selector* m_FireModeSelector = nullptr;
    engine::ui::Text* m_CameraSensitivityText = nullptr;
    engine::ui::Slider* m_CameraSensitivitySlider = nullptr;
    engine::ui::Text* m_LayoutCustomizingText = nullptr;
    engine::ui::Button* m_LayoutCustomizingButton = nullptr;
    engine::GameObject* m_GraphicsContainer = nullptr;
    Selector* m_GameQualitySelector = nullptr;
    Selector* m_RenderingDistanceSelector = nullptr;
    Selector* m_AntiAliasingSelector = nullptr;
    Selector* m_VSyncSelector = nullptr;
    engine::GameObject* m_VolumeControlContainer = nullptr;
    engine::ui::Text* m_MusicVolumeText = nullptr;
    engine::ui::Text* m_SFXVolumeText = nullptr;
    engine::ui::Slider* m_MusicVolumeSlider = nullptr;
    engine::ui::Slider* m_SFXVolumeSlider = nullptr;
    /// The screen's title and the labels of the selectors; the scene may leave them out.
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_LanguageText = nullptr;
    engine::ui::Text* m_FireModeText = nullptr;
    engine::ui::Text* m_GameQualityText = nullptr;
    engine::ui::Text* m_RenderingDistanceText = nullptr;
    engine::ui::Text* m_AntiAliasingText = nullptr;
    engine::ui::Text* m_VSyncText = nullptr;

    OptionType CurrentOption() const { return m_OptionType; }
    /// The screen is showing and its controls are set: click sounds play only then.
    bool Loaded() const { return m_Loaded; }

    void SwitchToMainView();
    void ShowActiveContainer();
    void PlayClickSound() const;
    void ChangeLanguage();

    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override { SwitchToMainView(); }
    void OnLanguageChanged(const LanguageScheme& locale) override;

private:
    void SetUpGameSettings();
    void SetUpGraphics();
    void SetUpVolumeControl();
    void UpdateGameSettingTexts(const LanguageScheme& locale);
    void UpdateGraphicsTexts(const LanguageScheme& locale);
    void UpdateVolumeControlTexts(const LanguageScheme& locale);
    engine::Routine CoSwitchToMainView();

    OptionType m_OptionType = OptionType::GameSettings;
    bool m_Loaded = false;
};

} // namespace View
