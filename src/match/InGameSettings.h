#pragma once

#include "menus/OptionType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Slider;
class Text;
} // namespace ui
} // namespace engine
namespace TessarokGame::CustomUI
{
class HorizontalSelector;
}
class InGameLayoutCustomizeView;

/// The settings panel of a paused match, on the pause's object: the game page (fire mode, look
/// sensitivity, the way to the touch-layout editor), the graphics page and the sound page. Fire
/// mode, sensitivity and volumes take effect at once; the graphics settings are stored and
/// applied when the panel closes, which brings the pause panel back.
class InGameSettings : public engine::Component
{
public:
    using Selector = TessarokGame::CustomUI::HorizontalSelector;

    // Set when the scene is built.
    engine::GameObject* m_GameSettingsView = nullptr;
    InGameLayoutCustomizeView* m_LayoutCustomizeView = nullptr;
    engine::ui::Button* m_BackButton = nullptr;
    Selector* m_TypeSelector = nullptr;
    engine::GameObject* m_GameSettingContainer = nullptr;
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
    /// The panel's title and the selectors' labels; the scene may leave them out.
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_FireModeText = nullptr;
    engine::ui::Text* m_GameQualityText = nullptr;
    engine::ui::Text* m_RenderingDistanceText = nullptr;
    engine::ui::Text* m_AntiAliasingText = nullptr;
    engine::ui::Text* m_VSyncText = nullptr;

    /// Whether the panel is showing.
    bool Visible() const;
    OptionType CurrentOption() const { return m_OptionType; }
    /// Whether the start-up has set the panel's controls.
    bool Ready() const { return m_Ready; }

    /// Opens on the game page with the current volumes.
    void Show();
    /// Stores and applies the graphics settings, closes, and shows the pause panel again.
    void Hide();
    void ShowActiveContainer();
    static void PlayClickSound();
    void UpdateLanguage();

    void OnStart() override;

private:
    engine::Routine CoStart();
    void SetUpGameSettings();
    void SetUpGraphics();
    void SetUpVolumeControl();

    OptionType m_OptionType = OptionType::GameSettings;
    bool m_Ready = false;
};
