/*
 * Drives the settings panel that opens from the pause. A start-up routine hides the panel, waits
 * for the managers it reads from, fills the texts and controls and only then attaches the
 * handlers. Show and Hide frame each visit: Show picks the first page and reads the volumes, Hide
 * commits the graphics and returns to the pause panel. The current page is kept in one field,
 * which ShowActiveContainer turns into one visible container out of three.
 */
#include "match/InGameSettings.h"

#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GraphicManager.h"
#include "foundation/LanguageManager.h"
#include "match/InGameLayoutCustomizeView.h"
#include "match/PauseGame.h"
#include "menus/HorizontalSelector.h"
#include "menus/SettingsChoices.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <functional>

using namespace TessarokGame::Graphic;

namespace
{
// Controls are optional: a missing one is skipped here, so the set-up methods can pass their
// pointers unchecked. The handlers can then use the pointer freely, because they are attached only
// when it was set.
void Listen(InGameSettings::Selector* selector, engine::Component& owner, std::function<void()> handler)
{
    if (selector)
        selector->onChanged.AddListener(owner, std::move(handler));
}

void Listen(engine::ui::Slider* slider, engine::Component& owner, std::function<void(float)> handler)
{
    if (slider)
        slider->onValueChanged.AddListener(owner, std::move(handler));
}

void SetText(engine::ui::Text* text, const std::string& value)
{
    if (text)
        text->text = value;
}

void SetLabel(engine::ui::Button* button, const std::string& value)
{
    if (button)
        SetText(button->Owner().GetComponentInChildren<engine::ui::Text>(true), value);
}
} // namespace

bool InGameSettings::Visible() const
{
    return m_GameSettingsView && m_GameSettingsView->ActiveSelf();
}

void InGameSettings::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine InGameSettings::CoStart()
{
    for (Selector* selector : {m_TypeSelector, m_FireModeSelector, m_GameQualitySelector,
                               m_RenderingDistanceSelector, m_AntiAliasingSelector, m_VSyncSelector})
        if (selector)
            selector->Initialize();
    // Done before the wait, so that a half-filled panel is not seen while the managers load.
    if (m_GameSettingsView)
        m_GameSettingsView->SetActive(false);
    co_await DependencyController::WaitUntilDependenciesLoadedOf<GraphicManager, AudioManager,
                                                                 LanguageManager>();
    // The texts come first because they also give the selectors their entries: SetUpGameSettings
    // passes the number of fire mode entries on when it asks for the stored mode.
    UpdateLanguage();
    SetUpGameSettings();
    SetUpGraphics();
    SetUpVolumeControl();
    // The index is cast straight to the page type, so the entries given in UpdateLanguage must
    // stand in the enum's order, with the game page at 0.
    Listen(m_TypeSelector, *this,
           [this]
           {
               PlayClickSound();
               m_OptionType = static_cast<OptionType>(m_TypeSelector->index());
               ShowActiveContainer();
           });
    if (m_BackButton)
        m_BackButton->onClick.AddListener(*this, [this] { Hide(); });
    m_Ready = true;
}

void InGameSettings::SetUpGameSettings()
{
    // The stored mode is put in before the handler below is attached, so filling the selector
    // neither stores the mode again nor plays a click.
    if (m_FireModeSelector)
        m_FireModeSelector->SetIndex(
            SettingsChoices::StoredFireMode(static_cast<int>(m_FireModeSelector->data.size())));
    if (m_CameraSensitivitySlider)
        m_CameraSensitivitySlider->SetValue(SettingsChoices::StoredCameraSensitivity(), false);
    Listen(m_FireModeSelector, *this,
           [this]
           {
               SettingsChoices::SetFireMode(m_FireModeSelector->index());
               PlayClickSound();
           });
    Listen(m_CameraSensitivitySlider, *this,
           [](float value) { SettingsChoices::SetCameraSensitivity(value); });
    if (m_LayoutCustomizingButton)
        m_LayoutCustomizingButton->onClick.AddListener(*this,
                                                       [this]
                                                       {
                                                           // The panel is not closed here. The editor puts
                                                           // aside the content it covers and brings it back
                                                           // when it hides.
                                                           PlayClickSound();
                                                           if (m_LayoutCustomizeView)
                                                               m_LayoutCustomizeView->Show();
                                                       });
}

void InGameSettings::SetUpGraphics()
{
    // As with the fire mode, the selectors are filled before their change handlers are attached.
    SettingsChoices::ShowGraphics(m_GameQualitySelector, m_RenderingDistanceSelector, m_AntiAliasingSelector,
                                  m_VSyncSelector);
    // Each change is written into its field only; closing the panel stores and applies them.
    SettingsChoices::WriteGraphicsOnChange(*this, m_GameQualitySelector, m_RenderingDistanceSelector,
                                           m_AntiAliasingSelector, m_VSyncSelector, [] { PlayClickSound(); });
}

void InGameSettings::SetUpVolumeControl()
{
    // Only wires the sliders; Show sets their positions at each opening.
    SettingsChoices::StoreVolumesOnChange(*this, m_MusicVolumeSlider, m_SFXVolumeSlider);
}

// Sets the page field and the containers itself and does not rely on the selector's event, so the
// game page opens even without a type selector. The view is switched on last, when page and
// volumes are already right. The other controls are not read again here.
void InGameSettings::Show()
{
    m_OptionType = OptionType::GameSettings;
    if (m_TypeSelector)
        m_TypeSelector->SetIndex(0);
    ShowActiveContainer();
    if (m_MusicVolumeSlider)
        m_MusicVolumeSlider->SetValue(AudioManager::GetMusicVolume(), false);
    if (m_SFXVolumeSlider)
        m_SFXVolumeSlider->SetValue(AudioManager::GetSFXVolume(), false);
    if (m_GameSettingsView)
        m_GameSettingsView->SetActive(true);
}

void InGameSettings::Hide()
{
    // Until now the graphics choices sit only in the manager's fields, so leaving the panel has to
    // store them as well as put them into effect.
    if (GraphicManager* graphics = GraphicManager::Instance())
    {
        graphics->Save();
        graphics->Apply();
    }
    if (m_GameSettingsView)
        m_GameSettingsView->SetActive(false);
    if (AudioManager::Instance())
        AudioManager::PlaySoundOneShot(AudioManager::Instance()->confirmSound);
    // Last, once this panel is off, so that the two panels do not show together.
    if (PauseGame* pause = PauseGame::Instance())
        pause->ShowPanel();
}

void InGameSettings::ShowActiveContainer()
{
    auto show = [](engine::GameObject* page, bool on)
    {
        if (page)
            page->SetActive(on);
    };
    // One comparison per container keeps a single page on: for Graphics the calls pass false,
    // true, false. A value outside the three cases leaves the containers as they are.
    switch (m_OptionType)
    {
    case OptionType::GameSettings:
    case OptionType::Graphics:
    case OptionType::VolumeControl:
        show(m_GameSettingContainer, m_OptionType == OptionType::GameSettings);
        show(m_GraphicsContainer, m_OptionType == OptionType::Graphics);
        show(m_VolumeControlContainer, m_OptionType == OptionType::VolumeControl);
        break;
    }
}

void InGameSettings::PlayClickSound()
{
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->clickSound);
}

// The order of the entries carries meaning, because the handlers get only an index: Manual is 0
// and Auto is 1, Off is 0 and On is 1. A new or moved entry changes what an index stands for.
void InGameSettings::UpdateLanguage()
{
    const auto& menu = LanguageManager::Data().Menu;
    SetLabel(m_BackButton, menu.Back);
    SetText(m_TitleText, menu.Settings);
    SettingsChoices::SetEntries(m_TypeSelector, {menu.GameSettings, menu.Graphics, menu.VolumeControl});
    SetText(m_FireModeText, menu.FireMode);
    SettingsChoices::SetEntries(m_FireModeSelector, {menu.Manual, menu.Auto});
    SetText(m_CameraSensitivityText, menu.CameraSensitivity);
    SetText(m_LayoutCustomizingText, menu.ButtonLayout);
    SetLabel(m_LayoutCustomizingButton, menu.Customize);
    SetText(m_GameQualityText, menu.OverallQuality);
    SetText(m_RenderingDistanceText, menu.RenderingDistance);
    SetText(m_AntiAliasingText, menu.Antialiasing);
    SetText(m_VSyncText, menu.vSync);
    SettingsChoices::SetEntries(m_GameQualitySelector,
                                {menu.VeryLow, menu.Low, menu.Normal, menu.High, menu.VeryHigh});
    SettingsChoices::SetEntries(m_RenderingDistanceSelector,
                                {menu.DistanceShort, menu.DistanceMedium, menu.DistanceLong});
    SettingsChoices::SetEntries(m_AntiAliasingSelector, {menu.Off, menu.On});
    SettingsChoices::SetEntries(m_VSyncSelector, {menu.Off, menu.On});
    SetText(m_MusicVolumeText, menu.MusicVolume);
    SetText(m_SFXVolumeText, menu.SfxVolume);
}
