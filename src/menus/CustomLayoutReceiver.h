#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

#include <string>

/// Sits on a real touch control of a match and keeps it where the player put it: at the
/// stored "layout_" + key + "_x"/"_y" position (a layout position, see `LayoutPlacement`), each
/// falling back to where the scene placed it. The control is kept whole on screen whatever
/// the window's shape, and follows a change of the window at once.
class CustomLayoutReceiver : public engine::Component
{
public:
    /// Set in the scene; a control without a key is warned about and never moved.
    std::string m_SaveKey;

    const std::string& SaveKey() const { return m_SaveKey; }
    std::string KeyX() const { return "layout_" + m_SaveKey + "_x"; }
    std::string KeyY() const { return "layout_" + m_SaveKey + "_y"; }
    bool Initialized() const { return m_Initialized; }
    /// Where the scene placed the control, as a layout position.
    glm::vec2 DefaultPosition() const { return m_DefaultPosition; }

    /// The first time only: remembers the scene's position, then takes the stored one.
    void Initialize();
    /// Moves the control to the stored position (or the default).
    void Reinitialize();

    void OnLateFrame() override;

private:
    glm::vec2 m_DefaultPosition{0};
    bool m_Initialized = false;
    /// The layout position the control is shown at, kept apart from the clamped place on a
    /// small screen so that it comes back when the window grows again.
    glm::vec2 m_Position{0};
};
