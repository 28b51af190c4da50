#pragma once

#include "combatants/Inputs.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/glm.hpp>

class FP_Controller;

/// The one place that says what the player asks for this frame. With the controller's desktop
/// mode on, keyboard and mouse answer; otherwise the touch controls of `mobileInputs` do. The
/// fire button's and the alt-fire button's drags and the pause button answer in both modes.
class FP_Input : public engine::Component
{
public:
    static FP_Input* Instance() { return m_Instance.Get(); }

    Inputs mobileInputs;

    /// (x, 0, z): sideways and forward, each -1..1.
    glm::vec3 MoveInput() const;
    /// The view's turn this frame: mouse axes, or the look pad's movement in canvas units (y up).
    glm::vec2 LookInput() const;
    glm::vec2 ShotInput() const;
    glm::vec2 AltFireInput() const;
    bool Shoot() const;
    bool Reload() const;
    bool Run() const;
    bool SwitchToPrimary() const;
    bool SwitchToSecondary() const;
    bool FastTurn() const;
    bool Heal() const;
    bool Grenade() const;
    bool Utility() const;
    bool Aim() const;
    bool Melee() const;
    bool AltFire() const;
    bool Use() const;
    bool Pause() const;

    void OnCreate() override;

private:
    bool Desktop() const;

    engine::Ref<FP_Controller> m_Controller;
    static engine::Ref<FP_Input> m_Instance;
};
