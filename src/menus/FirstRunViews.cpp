/*
 * Runs the first-run language and fire mode choices and the patch note screen. In the two choice
 * screens a click only changes the pending choice and its marking; the choose button writes to the
 * settings store and hides the screen. Whichever choice is confirmed last calls `CheckTutorial` on
 * the main view, so each `Choose` first checks the state of the other screen. The patch note
 * screen stores nothing and switches back to the main view.
 */
#include "menus/FirstRunViews.h"

#include "foundation/GameSettingManager.h"
#include "foundation/LanguageScheme.h"
#include "menus/MainView.h"
#include "menus/ViewManager.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace View
{

namespace
{

/// The image on the button's parent is its highlight.
void Highlight(engine::ui::Button* button, bool on)
{
    // A missing button, parent or image leaves the screen unchanged, so both buttons can be passed
    // unchecked.
    if (!button)
        return;
    if (engine::Transform* parent = button->GetTransform().Parent())
        if (auto* image = parent->Owner().GetComponent<engine::ui::Image>())
            image->SetEnabled(on);
}
} // namespace

void LanguageSelectView::OnInitialized()
{
    // Sets the label directly because `Select` would also play the click sound.
    SetLabel(englishButton, "Selected");
    if (englishButton)
        englishButton->onClick.AddListener(*this, [this] { Select(::Language::English); });
    if (koreanButton)
        koreanButton->onClick.AddListener(*this, [this] { Select(::Language::Korean); });
    if (chooseButton)
        chooseButton->onClick.AddListener(*this, [this] { Choose(); });
}

void LanguageSelectView::Select(::Language choice)
{
    // Exactly one button carries the mark: choosing Korean writes "Selected" on `koreanButton` and
    // clears the label of `englishButton`.
    SetLabel(choice == ::Language::English ? englishButton : koreanButton, "Selected");
    SetLabel(choice == ::Language::English ? koreanButton : englishButton, "");
    language = choice;
    PlayClickSound();
}

void LanguageSelectView::Choose()
{
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    // `FireModeSelectView::Choose` reads this flag and asks about the tutorial only when it is 1.
    store.SetInt("LanguageSelected", 1);
    store.Save();
    LanguageManager::SetLanguage(language);
    Hide();
    PlayConfirmSound();
    // The question comes once the first-run choices are all made.
    if (mainView && !(fireModeSelectView && fireModeSelectView->Shown()))
        mainView->CheckTutorial();
}

void FireModeSelectView::OnInitialized()
{
    // Going through `Select` makes the field, highlights and info text agree from the start. The
    // sound stays in the click handlers, so this call is silent.
    Select(FireMode::Auto);
    if (autoFireButton)
        autoFireButton->onClick.AddListener(*this,
                                            [this]
                                            {
                                                Select(FireMode::Auto);
                                                PlayClickSound();
                                            });
    if (manualFireButton)
        manualFireButton->onClick.AddListener(*this,
                                              [this]
                                              {
                                                  Select(FireMode::Manual);
                                                  PlayClickSound();
                                              });
    if (chooseButton)
        chooseButton->onClick.AddListener(*this, [this] { Choose(); });
}

void FireModeSelectView::Select(FireMode mode)
{
    m_SelectedFireMode = mode;
    Highlight(autoFireButton, mode == FireMode::Auto);
    Highlight(manualFireButton, mode == FireMode::Manual);
    const auto& menu = LanguageManager::Data().Menu;
    SetText(modeInfoText, mode == FireMode::Auto ? menu.AutoFireInfo : menu.ManualFireInfo);
}

void FireModeSelectView::Choose()
{
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    // The enumerator's number is what gets saved, so renumbering `FireMode` would change the
    // meaning of stored settings. It must be written before `Load` below.
    store.SetInt("FireMode", static_cast<int>(m_SelectedFireMode));
    store.SetInt("FireModeSelected", 1);
    store.Save();
    // The next match fires as chosen: the control settings are read again now.
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->Load();
    Hide();
    PlayConfirmSound();
    // An absent flag reads as 0, meaning the language is still to be chosen;
    // `LanguageSelectView::Choose` then makes the call instead.
    if (mainView && engine::SettingsStore::Instance().GetInt("LanguageSelected", 0) == 1)
        mainView->CheckTutorial();
}

void FireModeSelectView::OnLanguageChanged(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    SetText(titleText, menu.ChooseFireMode);
    SetText(tipText, menu.YouCanChangeFireModeInSettings);
    // The info text depends on the mode as well as the language, so it is picked again here, from
    // the locale passed in.
    SetText(modeInfoText, m_SelectedFireMode == FireMode::Auto ? menu.AutoFireInfo : menu.ManualFireInfo);
    SetLabel(autoFireButton, menu.Auto);
    SetLabel(manualFireButton, menu.Manual);
    SetLabel(chooseButton, menu.Choose);
}

void PatchNoteView::OnInitialized()
{
    if (closeButton)
        closeButton->onClick.AddListener(*this, [this] { Close(); });
}

void PatchNoteView::OnLanguageChanged(const LanguageScheme& locale)
{
    SetText(titleText, locale.Menu.PatchNote);
    SetText(notesText, locale.Menu.PatchNotesText);
    SetLabel(closeButton, locale.Menu.Close);
}

void PatchNoteView::Close()
{
    PlayConfirmSound();
    // Without a main view the sound still plays, but no switch happens.
    if (mainView)
        ViewManager::SwitchView(*mainView);
}

} // namespace View
