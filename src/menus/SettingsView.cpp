/*
 * Drives the settings screen through its life: initialization loads the values, puts them into the
 * controls and only then attaches the listeners. Each showing goes back to the first page and
 * refreshes the language, fire mode and volumes. Most changes act at once through
 * `SettingsChoices`, `AudioManager` or `LanguageManager`, while graphics changes wait in
 * `GraphicManager` until OnHide saves and applies them. `m_Loaded` is true from the end of OnShow
 * to OnHide and keeps the handlers silent when code, not the player, moves a selector.
 */
#include "menus/SettingsView.h"

#include "foundation/AudioManager.h"
#include "foundation/GraphicManager.h"
#include "foundation/LanguageManager.h"
#include "menus/HorizontalSelector.h"
#include "menus/LayoutCustomizeView.h"
#include "menus/SettingsChoices.h"
#include "menus/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <functional>

using namespace TessarokGame::Graphic;

namespace View
{

namespace
{
// Attaches the handler if the scene has the control, so the setup code needs no null test of its
// own. The overload below does the same for sliders, whose handlers receive the new value.
void Listen(SettingsView::Selector* selector, engine::Component& owner, std::function<void()> handler)
{
    if (selector)
        selector->onChanged.AddListener(owner, std::move(handler));
}

void Listen(engine::ui::Slider* slider, engine::Component& owner, std::function<void(float)> handler)
{
    if (slider)
        slider->onValueChanged.AddListener(owner, std::move(handler));
}

// The current language as a selector index, which works because the selector's entries follow the
// enum's values.
int LanguageIndex()
{
    return static_cast<int>(LanguageManager::GetLanguage());
}
} // namespace

void SettingsView::OnInitialized()
{
    // Loading comes before SetUpGraphics, which copies the manager's values into the selectors.
    if (GraphicManager* graphics = GraphicManager::Instance())
        graphics->Load();
    SetUpGameSettings();
    SetUpGraphics();
    SetUpVolumeControl();
    Listen(m_TypeSelector, *this,
           [this]
           {
               PlayClickSound();
               // The index is the page: 1 becomes `OptionType::Graphics`, and ShowActiveContainer
               // then turns that page on and the other two off.
               m_OptionType = static_cast<OptionType>(m_TypeSelector->index());
               ShowActiveContainer();
           });
    if (m_BackButton)
        m_BackButton->onClick.AddListener(*this, [this] { SwitchToMainView(); });
}

// Puts the stored values into the controls first and attaches the listeners afterwards. In the
// other order, filling the selectors would run the handlers and write the settings back.
void SettingsView::SetUpGameSettings()
{
    // A language that the selector has no entry for shows entry 0; the language itself is not
    // changed here.
    if (m_LanguageSelector)
        m_LanguageSelector->SetIndex(SettingsChoices::IndexWithin(
            LanguageIndex(), static_cast<int>(m_LanguageSelector->data.size()), 0));
    if (m_FireModeSelector)
        m_FireModeSelector->SetIndex(
            SettingsChoices::StoredFireMode(static_cast<int>(m_FireModeSelector->data.size())));
    if (m_CameraSensitivitySlider)
        m_CameraSensitivitySlider->SetValue(SettingsChoices::StoredCameraSensitivity(), false);

    Listen(m_LanguageSelector, *this,
           [this]
           {
               PlayClickSound();
               ChangeLanguage();
           });
    Listen(m_FireModeSelector, *this,
           [this]
           {
               PlayClickSound();
               SettingsChoices::SetFireMode(m_FireModeSelector->index());
           });
    Listen(m_CameraSensitivitySlider, *this,
           [](float value) { SettingsChoices::SetCameraSensitivity(value); });
    if (m_LayoutCustomizingButton)
        m_LayoutCustomizingButton->onClick.AddListener(*this,
                                                       [this]
                                                       {
                                                           // The layout editor opens as a popup, unlike the way
                                                           // back to the main view, which switches views.
                                                           PlayClickSound();
                                                           if (m_LayoutCustomizeView)
                                                               ViewManager::DisplayAsPopup(
                                                                   *m_LayoutCustomizeView);
                                                       });
}

void SettingsView::SetUpGraphics()
{
    // Shown before the listeners are attached, for the same reason as on the game page.
    SettingsChoices::ShowGraphics(m_GameQualitySelector, m_RenderingDistanceSelector, m_AntiAliasingSelector,
                                  m_VSyncSelector);
    // Each change is written into its field only; leaving the screen stores and applies them.
    SettingsChoices::WriteGraphicsOnChange(*this, m_GameQualitySelector, m_RenderingDistanceSelector,
                                           m_AntiAliasingSelector, m_VSyncSelector,
                                           [this] { PlayClickSound(); });
}

void SettingsView::SetUpVolumeControl()
{
    SettingsChoices::StoreVolumesOnChange(*this, m_MusicVolumeSlider, m_SFXVolumeSlider);
}

void SettingsView::OnShow()
{
    // Setting the selectors runs their handlers with the current values, without a click:
    // the screen counts as loaded only at the end.
    m_OptionType = OptionType::GameSettings;
    if (m_TypeSelector)
        m_TypeSelector->SetIndex(0);
    if (m_LanguageSelector)
        m_LanguageSelector->SetIndex(SettingsChoices::IndexWithin(
            LanguageIndex(), static_cast<int>(m_LanguageSelector->data.size()), 0));
    if (m_FireModeSelector)
        m_FireModeSelector->SetIndex(
            SettingsChoices::StoredFireMode(static_cast<int>(m_FireModeSelector->data.size())));
    // Called directly as well as from the page selector's handler, so the game page comes up even
    // in a scene without that selector.
    ShowActiveContainer();
    // The volumes are loaded before the sliders read them.
    AudioManager::Load();
    // The sliders show the stored volumes; showing them changes nothing.
    if (m_MusicVolumeSlider)
        m_MusicVolumeSlider->SetValue(AudioManager::GetMusicVolume(), false);
    if (m_SFXVolumeSlider)
        m_SFXVolumeSlider->SetValue(AudioManager::GetSFXVolume(), false);
    m_Loaded = true;
}

void SettingsView::OnHide()
{
    // Cleared on leaving, so a language change that moves the selector while the screen is hidden
    // makes no click.
    m_Loaded = false;
    if (GraphicManager* graphics = GraphicManager::Instance())
    {
        // The graphics choices made on this screen are stored and take effect here, whichever way
        // the screen was left.
        graphics->Save();
        graphics->Apply();
    }
}

void SettingsView::SwitchToMainView()
{
    StartRoutine(CoSwitchToMainView());
}

engine::Routine SettingsView::CoSwitchToMainView()
{
    // The sound and the switch come on the next frame, not inside the click or escape callback
    // that asked for them.
    co_await engine::NextFrame();
    PlayConfirmSound();
    if (m_MainView)
        ViewManager::SwitchView(*m_MainView);
}

void SettingsView::ShowActiveContainer()
{
    auto show = [](engine::GameObject* page, bool on)
    {
        // A page that the scene leaves out is skipped, and the others still change.
        if (page)
            page->SetActive(on);
    };
    // The three cases share one body, which sets every page on or off. For `Graphics` the calls
    // pass false, true, false, so exactly one page is on. A value outside the enum would leave the
    // pages as they are.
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

void SettingsView::PlayClickSound() const
{
    // Hides the base class's method of the same name, so the call below must name `ViewBase` or it
    // would call itself.
    if (m_Loaded)
        ViewBase::PlayClickSound();
}

void SettingsView::ChangeLanguage()
{
    // A selector brought in line with a language set elsewhere changes nothing.
    if (m_LanguageSelector &&
        static_cast<::Language>(m_LanguageSelector->index()) != LanguageManager::GetLanguage())
        LanguageManager::SetLanguage(static_cast<::Language>(m_LanguageSelector->index()));
}

void SettingsView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetLabel(m_BackButton, locale.Menu.Back);
    SetText(m_TitleText, locale.Menu.Settings);
    // Same order as `OptionType`, because the page handler casts the index to it.
    SettingsChoices::SetEntries(m_TypeSelector,
                                {locale.Menu.GameSettings, locale.Menu.Graphics, locale.Menu.VolumeControl});
    UpdateGameSettingTexts(locale);
    UpdateGraphicsTexts(locale);
    UpdateVolumeControlTexts(locale);
}

void SettingsView::UpdateGameSettingTexts(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    SetText(m_LanguageText, menu.Language);
    SetText(m_FireModeText, menu.FireMode);
    // Manual is entry 0 and automatic entry 1, which is what SetFireMode tests for with `index ==
    // 1`.
    SettingsChoices::SetEntries(m_FireModeSelector, {menu.Manual, menu.Auto});
    // The selector follows a language set elsewhere (which sets it once more).
    if (m_LanguageSelector)
    {
        // When the language goes from 0 to 1 elsewhere, the selector moves to 1 and its handler
        // reaches ChangeLanguage. That finds the selector and the language equal and stops, so the
        // two cannot keep triggering each other.
        int current = LanguageIndex();
        if (m_LanguageSelector->index() != current)
            m_LanguageSelector->SetIndex(current);
    }
    SetText(m_CameraSensitivityText, menu.CameraSensitivity);
    SetText(m_LayoutCustomizingText, menu.ButtonLayout);
    SetLabel(m_LayoutCustomizingButton, menu.Customize);
}

void SettingsView::UpdateGraphicsTexts(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    SetText(m_GameQualityText, menu.OverallQuality);
    SetText(m_RenderingDistanceText, menu.RenderingDistance);
    SetText(m_AntiAliasingText, menu.Antialiasing);
    SetText(m_VSyncText, menu.vSync);
    // The entries run from lowest to highest and must keep the order of `GraphicQuality`. Their
    // number matters too, since ShowGraphics replaces a value beyond the last entry with the
    // default.
    SettingsChoices::SetEntries(m_GameQualitySelector,
                                {menu.VeryLow, menu.Low, menu.Normal, menu.High, menu.VeryHigh});
    SettingsChoices::SetEntries(m_RenderingDistanceSelector,
                                {menu.DistanceShort, menu.DistanceMedium, menu.DistanceLong});
    // Off is index 0 and on is index 1, here and for vertical sync, and these indices are cast to
    // the two enums.
    SettingsChoices::SetEntries(m_AntiAliasingSelector, {menu.Off, menu.On});
    SettingsChoices::SetEntries(m_VSyncSelector, {menu.Off, menu.On});
}

void SettingsView::UpdateVolumeControlTexts(const LanguageScheme& locale)
{
    // Sliders have no entries to translate, so only their captions change.
    SetText(m_MusicVolumeText, locale.Menu.MusicVolume);
    SetText(m_SFXVolumeText, locale.Menu.SfxVolume);
}

} // namespace View
