#pragma once

#include "platform/core/Component.h"

#include <vector>

namespace engine
{
class GameObject;
namespace ui
{
class Button;
class Canvas;
class CanvasGroup;
class Text;
} // namespace ui
} // namespace engine
class CustomLayoutButton;
class CustomLayoutReceiver;

/// The touch-layout editor of a paused match, over its settings panel: a draggable copy of
/// each touch control over the dimmed match. A copy dropped in place moves the match's own
/// control of the same key at once (through the layout manager). It also places the match's
/// controls when the scene starts.
class InGameLayoutCustomizeView : public engine::Component
{
public:
    // Set when the scene is built.
    engine::ui::Canvas* m_UICamera = nullptr;
    /// The editor's frame: the dimmed ground with the title, the help and the two buttons.
    engine::GameObject* m_ViewObject = nullptr;
    engine::ui::Button* m_ExitButton = nullptr;
    engine::ui::Button* m_ResetButton = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_InfoText = nullptr;
    engine::GameObject* m_ControlCanvas = nullptr;
    /// What the editor stands over (the settings panel's card and its dimming): put aside while
    /// the editor shows, so that the copies stand on the paused match.
    engine::GameObject* m_CoveredContent = nullptr;
    // The thirteen copies, for the scene's own reference.
    CustomLayoutButton* m_MovementJoystick = nullptr;
    CustomLayoutButton* m_RunButton = nullptr;
    CustomLayoutButton* m_TurnButton = nullptr;
    CustomLayoutButton* m_UtilityButton = nullptr;
    CustomLayoutButton* m_HealButton = nullptr;
    CustomLayoutButton* m_MeleeButton = nullptr;
    CustomLayoutButton* m_GrenadeButton = nullptr;
    CustomLayoutButton* m_ReloadButton = nullptr;
    CustomLayoutButton* m_FireButton = nullptr;
    CustomLayoutButton* m_AltFireButton = nullptr;
    CustomLayoutButton* m_AimButton = nullptr;
    CustomLayoutButton* m_SwitchWeaponButton = nullptr;
    CustomLayoutButton* m_InteractionButton = nullptr;

    /// Whether the editor's frame is showing.
    bool Visible() const;
    const std::vector<CustomLayoutButton*>& Buttons() const { return m_CustomLayoutButtons; }
    const std::vector<CustomLayoutReceiver*>& Receivers() const { return m_CustomLayoutReceivers; }

    void Show();
    /// Closes the editor and writes the layout to the settings file.
    void Hide();
    void ReinitializeButtons();
    void ResetButtons();
    void ResetLayout();
    void UpdateTexts();

    void OnCreate() override;
    void OnStart() override;

private:
    engine::ui::CanvasGroup* m_ControlCanvasGroup = nullptr;
    std::vector<CustomLayoutButton*> m_CustomLayoutButtons;
    std::vector<CustomLayoutReceiver*> m_CustomLayoutReceivers;
    bool m_Covered = false;
};
