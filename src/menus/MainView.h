#pragma once

#include "menus/ViewBase.h"

namespace engine::ui
{
class Button;
class Slider;
class Text;
} // namespace engine::ui

namespace View
{
class EquipmentsView;
class ShopView;

/// The menu's hub: the player's level and experience, a button to every other screen, the
/// tutorial with its invitation and reward message, and quitting with two back presses within
/// 3 s.
class MainView : public ViewBase
{
public:
    // The screens it opens (those not in the scene stay unset, and their buttons do nothing).
    ViewBase* newGameView = nullptr;
    ViewBase* armoryView = nullptr;
    EquipmentsView* equipmentsView = nullptr;
    ViewBase* skillsView = nullptr;
    ShopView* shopView = nullptr;
    ViewBase* settingsView = nullptr;
    ViewBase* patchNoteView = nullptr;
    /// The first-run fire-mode choice: while it is up, the tutorial question waits for it.
    ViewBase* fireModeSelectView = nullptr;

    engine::ui::Button* newGameButton = nullptr;
    engine::ui::Button* armoryButton = nullptr;
    engine::ui::Button* equipmentsButton = nullptr;
    engine::ui::Button* skillsButton = nullptr;
    engine::ui::Button* settingsButton = nullptr;
    /// Open the game services' own achievement and leaderboard screens.
    engine::ui::Button* achievementsButton = nullptr;
    engine::ui::Button* leaderboardButton = nullptr;
    engine::ui::Button* shopButton = nullptr;
    engine::ui::Button* patchNoteButton = nullptr;
    engine::ui::Button* tutorialButton = nullptr;
    engine::ui::Text* levelText = nullptr;
    engine::ui::Slider* expSlider = nullptr;
    /// The main screen's backdrop, hidden while another screen is open.
    engine::GameObject* backgroundObject = nullptr;

    /// Invites a new player to the tutorial once, or shows a first completion's reward once.
    void CheckTutorial();
    /// The back key: the first press warns, a second within 3 s quits.
    void QuitGame();
    void LoadTutorial();
    /// Plays the confirm sound and makes `view` the current screen.
    void SwitchView(ViewBase& view);

    bool QuitPending() const { return m_ShouldQuit; }

    void OnInitialized() override;
    void OnLanguageChanged(const LanguageScheme& locale) override;
    void OnShow() override;
    void OnEscaped() override { QuitGame(); }

private:
    void Open(ViewBase* view);
    /// The level and the experience bar, from the profile in use.
    void ShowProgress();
    void ShowLevel(const LanguageScheme& locale);
    engine::Routine CoResetShouldQuit();

    bool m_ShouldQuit = false;
    engine::RoutineHandle m_CoResetShouldQuit;
};

} // namespace View
