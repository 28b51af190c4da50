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
class InGameLayoutCustomizeView;
class InGameSettings;

/// The match's pause, on the player's object: stops game time and the player's control, shows
/// the pause panel with its resume, exit and settings buttons, pauses the match when the
/// application goes to the background or comes back, and turns "exit" into an ordinary game
/// over. The settings panel and the touch-layout editor sit on the same object, as layers over
/// the panel that the back key peels off one at a time.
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
    engine::Ref<engine::ui::Button> settingsButton;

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
    /// The confirm sound; the panel gives way to the settings panel.
    void ShowSettings();
    /// The back key in a match: nothing while the player is dead; else closes the layout editor,
    /// or the settings panel, or the pause panel, or opens the pause panel.
    void HandleEscape();
    /// Leaves the match through the ordinary game over: the player dies, whatever shields him.
    void ExitGame();

    /// The settings panel and the layout editor on this object, or null.
    InGameSettings* Settings();
    InGameLayoutCustomizeView* LayoutCustomizeView();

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
    engine::Ref<InGameSettings> m_InGameSettings;
    engine::Ref<InGameLayoutCustomizeView> m_InGameLayoutCustomizeView;
};
