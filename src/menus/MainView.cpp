/*
 * Connects the hub's buttons to the other screens and decides what the player is asked or told on
 * arrival. A button goes through Open, which hides the backdrop and switches screens; OnShow
 * brings the backdrop back, refreshes the level and experience, and may call CheckTutorial. That
 * check depends on flags in the saved profile and on keys in the settings store, so both have to
 * be written for a message not to come back. Quitting is a small state of its own, held in
 * m_ShouldQuit and cleared by a timed routine.
 */
#include "menus/MainView.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "menus/DialogsView.h"
#include "menus/EquipmentsView.h"
#include "menus/ShopView.h"
#include "menus/ToastView.h"
#include "menus/ViewManager.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/online/GameServicesClient.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "services/AdsManager.h"

#include <fmt/format.h>

namespace View
{

namespace
{
// Seconds. The warning toast and the timer share this value, so the toast is asked to stay for as
// long as a second press counts.
constexpr float kQuitWindow = 3;

// Lets a scene leave out a button: a null one is skipped.
void OnClick(engine::ui::Button* button, engine::Component& owner, std::function<void()> action)
{
    if (button)
        button->onClick.AddListener(owner, std::move(action));
}
} // namespace

void MainView::OnInitialized()
{
    ShowProgress();
    OnClick(newGameButton, *this, [this] { Open(newGameView); });
    OnClick(armoryButton, *this, [this] { Open(armoryView); });
    OnClick(equipmentsButton, *this,
            [this]
            {
                if (!equipmentsView)
                    return;
                // The equipment screen is prepared before it opens: its next button is hidden, and
                // its previous view is set to this screen.
                equipmentsView->HideNextButton();
                equipmentsView->m_PreivousView = this;
                Open(equipmentsView);
            });
    OnClick(skillsButton, *this, [this] { Open(skillsView); });
    OnClick(shopButton, *this,
            [this]
            {
                if (!shopView)
                    return;
                // The destination is static, not a field of the shop object, so it is set on each
                // click, before the shop opens.
                ShopView::SetDestinationView(*this);
                Open(shopView);
            });
    OnClick(settingsButton, *this, [this] { Open(settingsView); });
    OnClick(patchNoteButton, *this, [this] { Open(patchNoteView); });
    OnClick(achievementsButton, *this, [] { engine::online::GameServices::Client().ShowAchievements(); });
    OnClick(leaderboardButton, *this, [] { engine::online::GameServices::Client().ShowLeaderboards(); });
    OnClick(tutorialButton, *this, [this] { LoadTutorial(); });
    // The casts give the list one element type, which the braces need in order to be deduced.
    for (ViewBase* view : {newGameView, armoryView, static_cast<ViewBase*>(equipmentsView), skillsView,
                           static_cast<ViewBase*>(shopView), settingsView})
        if (view)
            view->Hide();
}

void MainView::Open(ViewBase* view)
{
    // Tested before the backdrop is touched; otherwise a button without a screen would leave the
    // hub with no background.
    if (!view)
        return;
    if (backgroundObject)
        backgroundObject->SetActive(false);
    SwitchView(*view);
}

void MainView::ShowProgress()
{
    const PlayerData& profile = PlayerDataManager::SavedData();
    ShowLevel(LanguageManager::Data());
    if (expSlider)
    {
        // The maximum depends on the level, so it is set before the value, which then lands on the
        // current level's scale.
        expSlider->maxValue = static_cast<float>(GameSettings::GetREXP(profile.level));
        expSlider->SetValue(static_cast<float>(profile.exp), false);
    }
}

// Takes the texts as a parameter so that OnLanguageChanged can use the scheme it was handed. The
// format string is only known at run time, hence fmt::runtime: a text such as "Level {}" with
// level 7 gives "Level 7", and a malformed one throws.
void MainView::ShowLevel(const LanguageScheme& locale)
{
    if (levelText)
        levelText->text = fmt::format(fmt::runtime(locale.Menu.Level), PlayerDataManager::SavedData().level);
}

void MainView::OnLanguageChanged(const LanguageScheme& locale)
{
    const auto& menu = locale.Menu;
    SetLabel(newGameButton, menu.NewGame);
    SetLabel(armoryButton, menu.Armory);
    SetLabel(equipmentsButton, menu.Equipments);
    SetLabel(skillsButton, menu.Skills);
    SetLabel(settingsButton, menu.Settings);
    SetLabel(shopButton, menu.Shop);
    SetLabel(patchNoteButton, menu.PatchNote);
    SetLabel(tutorialButton, menu.PlayTutorial);
    ShowLevel(locale);
}

void MainView::OnShow()
{
    // The profile may have been replaced by the cloud copy since the screen was set up.
    ShowProgress();
    AdsManager::UpdateAdsCount();
    // With no language stored yet the default 0 skips the check; the language or fire-mode screen
    // asks for it once its choice is made.
    if (engine::SettingsStore::Instance().GetInt("LanguageSelected", 0) == 1 &&
        !(fireModeSelectView && fireModeSelectView->Shown()))
        CheckTutorial();
    if (backgroundObject)
        backgroundObject->SetActive(true);
}

void MainView::SwitchView(ViewBase& view)
{
    PlayConfirmSound();
    ViewManager::SwitchView(view);
}

void MainView::LoadTutorial()
{
    AsyncSceneLoader::LoadScene("Tutorial");
}

void MainView::CheckTutorial()
{
    PlayerData& profile = PlayerDataManager::SavedData();
    const auto& menu = LanguageManager::Data().Menu;
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    // Either flag ends the invitation. The reward message is looked at only after that, so one
    // call shows at most one of the two.
    if (!profile.tutorialPlayed && !profile.tutorialSkipped)
    {
        engine::Ref<MainView> self(this);
        DialogsView::Confirm({.message = menu.WelcomeTutorialAsk,
                              .okText = menu.TutorialAskYes,
                              .closeText = menu.TutorialAskNo,
                              .onClosed = [self](bool accepted)
                              {
                                  // Accepting stores nothing here, so the invitation can return
                                  // until one of the profile's flags is set.
                                  if (accepted)
                                  {
                                      if (self)
                                          self->LoadTutorial();
                                      return;
                                  }
                                  // The dialog closes later, so the texts and the profile are
                                  // fetched again instead of being kept from when it opened.
                                  const auto& texts = LanguageManager::Data().Menu;
                                  DialogsView::Alert({.message = texts.TutorialReminder,
                                                      .closeText = texts.TutorialReminderOk});
                                  // The flag must also be saved, or the question would return
                                  // after a restart.
                                  PlayerDataManager::SavedData().tutorialSkipped = 1;
                                  PlayerDataManager::Instance()->Save();
                              }});
    }
    else if (store.HasKey("ShowTutorialReward"))
    {
        // Only announces the reward; no amount is added to the profile here.
        DialogsView::Alert(
            {.message = fmt::format(fmt::runtime(menu.TutorialCompleted), GameSettings::TutorialReward),
             .closeText = menu.AcceptTutorialReward,
             .onClosed = [] { PlayPurchasedSound(); }});
        // The key's presence is the whole condition, whatever its value, so deleting it and saving
        // keeps the message from showing again.
        store.DeleteKey("ShowTutorialReward");
        store.Save();
    }
}

// Presses at 0 s and 2 s quit; presses at 0 s and 4 s give two warnings, because the flag was
// cleared at 3 s.
void MainView::QuitGame()
{
    if (m_ShouldQuit)
    {
        PlayConfirmSound();
        engine::Application::Quit();
        return;
    }
    ToastView::Show(LanguageManager::Data().Menu.PressBackAgainToExit, kQuitWindow);
    m_ShouldQuit = true;
    // Stops any earlier countdown before starting a new one, so that an old timer cannot clear the
    // flag set just above.
    StopRoutine(m_CoResetShouldQuit);
    m_CoResetShouldQuit = StartRoutine(CoResetShouldQuit());
}

engine::Routine MainView::CoResetShouldQuit()
{
    co_await engine::Seconds(kQuitWindow);
    m_ShouldQuit = false;
}

} // namespace View
