#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>

/// Lets the held weapon trail the look a little: each frame it turns the weapon against the
/// look input, and the weapon's own easing toward its rest rotation takes it back. The weapon
/// switches it off while aiming.
class LookFollowRotator : public engine::Component
{
public:
    /// Degrees of turn per unit of look input.
    float amount = 0.02f;
    /// The largest turn in one frame, degrees.
    float maxDegrees = 1.5f;

    void OnLateFrame() override;
};
