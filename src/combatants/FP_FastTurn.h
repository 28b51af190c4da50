#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <glm/gtc/quaternion.hpp>

class FP_Input;

/// Turns the player about, 180 degrees in 0.3 s, on the turn button. Presses during a turn are
/// ignored; the turn ends exactly half a circle from where it began.
class FP_FastTurn : public engine::Component
{
public:
    static constexpr float kDuration = 0.3f;

    engine::Ref<FP_Input> playerInput;

    bool Turning() const { return m_Turning; }

    void OnFrame() override;

private:
    engine::Routine CoTurn();

    glm::quat m_TargetRotation{1, 0, 0, 0};
    bool m_Turning = false;
};
