#pragma once

#include "menus/ViewBase.h"

#include <vector>

namespace engine::ui
{
class Button;
class Canvas;
class CanvasGroup;
class Text;
} // namespace engine::ui
class CustomLayoutButton;
class CustomLayoutReceiver;

namespace View
{

/// The menu's touch-layout editor, a popup over the settings screen: a draggable copy of each
/// touch control over a dimmed ground, a reset to the default layout and a way back. The copies
/// store their own places when dropped.
class LayoutCustomizeView : public ViewBase
{
public:
    // Set when the scene is built.
    /// The canvas the copies are shown on; it turns pointer pixels into canvas units.
    engine::ui::Canvas* m_UICamera = nullptr;
    engine::ui::Button* m_ExitButton = nullptr;
    engine::ui::Button* m_ResetButton = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
    engine::ui::Text* m_InfoText = nullptr;
    /// Holds the copies, under a canvas group.
    engine::GameObject* m_ControlCanvas = nullptr;
    /// What the editor stands over (the settings screen's content): put aside while the editor
    /// shows, so that the copies stand on the dimmed camp as on a match.
    engine::GameObject* m_CoveredContent = nullptr;
    // The thirteen copies, for the scene's own reference; the editor finds them under
    // `m_ControlCanvas`.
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

    const std::vector<CustomLayoutButton*>& Buttons() const { return m_CustomLayoutButtons; }

    void CloseView();
    void ReinitializeButtons();
    void ResetButtons();
    void ResetLayout();

    void OnCreate() override;
    void OnInitialized() override;
    void OnShow() override;
    void OnHide() override;
    void OnEscaped() override { CloseView(); }
    void OnLanguageChanged(const LanguageScheme& locale) override;

private:
    engine::ui::CanvasGroup* m_ControlCanvasGroup = nullptr;
    std::vector<CustomLayoutButton*> m_CustomLayoutButtons;
    /// The menu has no real controls to move: it stays empty.
    std::vector<CustomLayoutReceiver*> m_CustomLayoutReceivers;
    bool m_Covered = false;
};

} // namespace View
