/*
 * Freezes and releases the match by setting three things together: the player's control, the time
 * scale and `m_Paused`. Only `Pause` and `Resume` write them here; the panel, cursor and settings
 * calls are layered on top and leave the match as paused as it was. The back key closes the
 * topmost layer first, and reaches `Resume` or `Show` only when no other layer is open. Leaving a
 * match goes through `Resume` and then lethal damage, while a sandbox loads the menu scene
 * directly.
 */
#include "match/PauseGame.h"

#include "combatants/DamageType.h"
#include "combatants/FP_Controller.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/LanguageManager.h"
#include "match/GameManager.h"
#include "match/GameModeBase.h"
#include "match/InGameLayoutCustomizeView.h"
#include "match/InGameSettings.h"
#include "match/SandboxGameMode.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

engine::Ref<PauseGame> PauseGame::m_Instance;

namespace
{
// Does nothing for a button the scene left unset or one without a text below it.
void SetLabel(engine::ui::Button* button, const std::string& text)
{
    if (!button)
        return;
    if (auto* label = button->Owner().GetComponentInChildren<engine::ui::Text>(true))
        label->text = text;
}
} // namespace

bool PauseGame::IsPaused()
{
    PauseGame* pause = Instance();
    return pause && pause->m_Paused;
}

void PauseGame::OnCreate()
{
    m_Instance = this;
    // The hook captures nothing and asks `IsPaused` on each call, so it answers false when there
    // is no instance instead of holding on to this object.
    PlayerHooks::isPaused = [] { return IsPaused(); };
    // Either way round: going to the background and coming back both pause.
    engine::Application::OnApplicationPause().AddListener(*this, [this](bool) { HandleApplicationPause(); });
}

void PauseGame::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine PauseGame::CoStart()
{
    // The buttons are wired before the wait below, so they already work while the language and the
    // player are still loading.
    if (resumeButton)
        resumeButton->onClick.AddListener(*this, [this] { Resume(); });
    if (exitButton)
        exitButton->onClick.AddListener(*this, [this] { ExitGame(); });
    if (settingsButton)
        settingsButton->onClick.AddListener(*this, [this] { ShowSettings(); });
    std::vector<std::string> needs = {LanguageManager::kClassName, Player::kClassName};
    co_await DependencyController::WaitUntilDependenciesLoaded(std::move(needs));
    if (LanguageManager::Instance())
    {
        const LanguageSchemeInGame& texts = LanguageManager::Data().InGame;
        if (pausedTitle)
            pausedTitle->text = texts.Paused;
        SetLabel(resumeButton.Get(), texts.Resume);
        SetLabel(exitButton.Get(), texts.LeaveMatch);
        SetLabel(settingsButton.Get(), LanguageManager::Data().Menu.Settings);
    }
    if (FP_Controller* controller = Controller(); controller && controller->EmulatePCInput())
        HideCursor();
}

FP_Controller* PauseGame::Controller()
{
    // Looked up on first use and then kept; while nothing is found, each call looks again, so
    // callers must still test for null. The three lookups below work the same way.
    if (!m_Controller)
        m_Controller = Owner().GetComponent<FP_Controller>();
    return m_Controller.Get();
}

InGameSettings* PauseGame::Settings()
{
    if (!m_InGameSettings)
        m_InGameSettings = Owner().GetComponent<InGameSettings>();
    return m_InGameSettings.Get();
}

InGameLayoutCustomizeView* PauseGame::LayoutCustomizeView()
{
    if (!m_InGameLayoutCustomizeView)
        m_InGameLayoutCustomizeView = Owner().GetComponent<InGameLayoutCustomizeView>();
    return m_InGameLayoutCustomizeView.Get();
}

Health* PauseGame::PlayerHealth()
{
    if (!m_Health)
        m_Health = Owner().GetComponent<Health>();
    return m_Health.Get();
}

void PauseGame::Pause()
{
    if (FP_Controller* controller = Controller())
        controller->canControl = false;
    // Waits that count game time stand still from here until `Resume` sets the scale again.
    engine::Time::SetTimeScale(0);
    m_Paused = true;
}

void PauseGame::Show()
{
    Pause();
    ShowCursor();
    ShowPanel();
}

void PauseGame::Resume()
{
    // Only keys and mouse take the cursor back: on touch (and with the mouse as a finger) it
    // stays where the player can see it.
    if (FP_Controller* controller = Controller(); controller && controller->EmulatePCInput())
        HideCursor();
    HidePanel();
    if (FP_Controller* controller = Controller())
        controller->canControl = true;
    m_Paused = false;
    // The scale is asked for afresh because `Pause` saves no earlier one: two pauses in a row
    // cannot leave a stored 0 to be restored.
    engine::Time::SetTimeScale(GameManager::PlayingTimeScale());
}

void PauseGame::ShowPanel()
{
    if (pausePanel)
        pausePanel->SetActive(true);
}

void PauseGame::HidePanel()
{
    if (pausePanel)
        pausePanel->SetActive(false);
}

bool PauseGame::PanelShowing() const
{
    return pausePanel && pausePanel->ActiveSelf();
}

void PauseGame::ShowCursor()
{
    engine::Input::SetCursorLocked(false);
    engine::Input::SetCursorVisible(true);
}

void PauseGame::HideCursor()
{
    engine::Input::SetCursorLocked(true);
    engine::Input::SetCursorVisible(false);
}

void PauseGame::HandleEscape()
{
    Health* health = PlayerHealth();
    // A player without a Health component does not block the key; only hit points at 0 or below
    // do.
    if (health && health->Value() <= 0)
        return;
    // The order follows the layers from the top. With the editor open over the settings, the first
    // press hides the editor, the second the settings, and the third resumes from the pause panel.
    if (InGameLayoutCustomizeView* editor = LayoutCustomizeView(); editor && editor->Visible())
        editor->Hide(); // the settings panel under it stays
    else if (InGameSettings* settings = Settings(); settings && settings->Visible())
        settings->Hide(); // stores the graphics settings and brings the pause panel back
    else if (PanelShowing())
        Resume();
    else
        Show();
}

void PauseGame::ShowSettings()
{
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->confirmSound);
    // Only the panel goes; the clock stays at 0 and `m_Paused` stays true under the settings.
    HidePanel();
    if (InGameSettings* settings = Settings())
        settings->Show();
}

void PauseGame::ExitGame()
{
    // A sandbox (the shooting range, the tutorial) has no game over: leaving goes to the menu.
    if (dynamic_cast<SandboxGameMode*>(GameModeBase::Instance()))
    {
        AsyncSceneLoader::LoadScene("Main");
        return;
    }
    // Comes before the damage, so the panel is gone and the clock runs when the player dies.
    Resume();
    Health* health = PlayerHealth();
    // A player who is already dead takes no second killing hit.
    if (!health || health->isDead)
        return;
    // The damage reduction boosts can add up to all of a hit: leaving must kill all the same.
    health->TakeDamagePastHook(99999, DamageType::BallisticPistol);
}

void PauseGame::HandleApplicationPause()
{
    Health* health = PlayerHealth();
    // Unlike the back key, this needs a Health component with hit points left. A second call while
    // paused just sets the same values again.
    if (health && health->Value() > 0)
    {
        Pause();
        ShowPanel();
    }
}
