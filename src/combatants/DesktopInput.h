#pragma once

#include "platform/core/Component.h"

#include <functional>

/// Keeps the match's screen in step with the input mode. While the controller takes keyboard
/// and mouse, the touch-only controls are hidden and the mouse is captured, except while the
/// game stands still or slowed (the pause panel, the buy menu) or the player is dead, when a
/// panel needs the cursor. With `turnOnAtStart` it switches to desktop input before the first
/// frame, as Caps Lock would: the scene sets it on a machine without a touch screen.
class DesktopInput : public engine::Component
{
public:
    bool turnOnAtStart = false;
    /// Shows (true) or hides the touch-only controls; called when the input mode changes.
    std::function<void(bool)> showTouchControls;

    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Apply(bool desktop, bool capture);

    bool m_Applied = false;
    bool m_Desktop = false;
    bool m_Captured = false;
};
