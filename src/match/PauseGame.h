#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Text;
} // namespace ui
} // namespace engine
class FP_Controller;
class Health;

/// The match's pause, on the player's object: stops game time and the player's control, shows
/// the pause panel with its resume and exit buttons, pauses the match when the application goes
/// to the background or comes back, and turns "exit" into an ordinary game over.
class PauseGame : public engine::Component
{
public:
    static PauseGame* Instance() { return m_Instance.Get(); }
    /// Whether the scene's match is paused; false in a scene without a pause.
    static bool IsPaused();

    /// Set by the scene.
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::ui::Text> pausedTitle;
    engine::Ref<engine::ui::Button> resumeButton;
    engine::Ref<engine::ui::Button> exitButton;

    bool Paused() const { return m_Paused; }

    /// Stops the player's control and game time.
    void Pause();
    /// `Pause`, the cursor freed, and the panel.
    void Show();
    /// Gives the player back control and the clock: the buy menu's slow time while it is open,
    /// otherwise 1.
    void Resume();
    void ShowPanel();
    void HidePanel();
    bool PanelShowing() const;
    static void ShowCursor();
    static void HideCursor();
    /// The back key in a match: nothing while the player is dead; closes the panel, or opens it.
    void HandleEscape();
    /// Leaves the match through the ordinary game over: the player dies, whatever shields him.
    void ExitGame();

    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine CoStart();
    void HandleApplicationPause();
    FP_Controller* Controller();
    Health* PlayerHealth();

    static engine::Ref<PauseGame> m_Instance;
    bool m_Paused = false;
    engine::Ref<FP_Controller> m_Controller;
    engine::Ref<Health> m_Health;
};
