/*
 * Adds a small turn against the look input each late frame, on top of the current rotation.
 */
#include "weapons/LookFollowRotator.h"

#include "combatants/FP_Input.h"
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

void LookFollowRotator::OnLateFrame()
{
    FP_Input* input = FP_Input::Instance();
    if (!input)
        return;
    const glm::vec2 look = input->LookInput();
    // std::clamp would let a NaN through into the rotation.
    if (std::isnan(look.x) || std::isnan(look.y))
        return;
    // With the defaults, a look of 50 turns 1 degree, and 100 would give 2 but is capped at 1.5.
    const float yaw = std::clamp(-look.x * amount, -maxDegrees, maxDegrees);
    const float pitch = std::clamp(look.y * amount, -maxDegrees, maxDegrees);
    GetTransform().Rotate({pitch, yaw, 0});
}
