#pragma once

#include "platform/core/Component.h"

#include <glm/vec2.hpp>

#include <string>

/// Sits on a real touch control of a match and keeps it where the player put it: at the
/// stored "layout_" + key + "_x"/"_y" position, each falling back to where the scene placed it.
class CustomLayoutReceiver : public engine::Component
{
public:
    /// Set in the scene; empty keys are warned about and never moved.
    std::string m_SaveKey;

    const std::string& SaveKey() const { return m_SaveKey; }
    std::string KeyX() const { return "layout_" + m_SaveKey + "_x"; }
    std::string KeyY() const { return "layout_" + m_SaveKey + "_y"; }
    bool Initialized() const { return m_Initialized; }

    /// The first time only: remembers the scene's position, then takes the stored one.
    void Initialize();
    /// Moves the control to the stored position (or the default), keeping its depth.
    void Reinitialize();

private:
    glm::vec2 m_DefaultPosition{0};
    bool m_Initialized = false;
};
