/*
 * Turns the body by half a circle in a routine spread over frames. Each angle is taken from the
 * starting rotation, so nothing accumulates, and m_Turning blocks a second start until the end.
 */
#include "combatants/FP_FastTurn.h"

#include "combatants/FP_Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void FP_FastTurn::OnFrame()
{
    if (!playerInput || !playerInput->FastTurn() || m_Turning)
        return;
    m_TargetRotation = GetTransform().Rotation() * engine::Transform::EulerToQuat({0, -180, 0});
    StartRoutine(CoTurn());
}

engine::Routine FP_FastTurn::CoTurn()
{
    m_Turning = true;
    glm::quat start = GetTransform().Rotation();
    float elapsed = 0;
    while (elapsed < kDuration)
    {
        elapsed += engine::Time::DeltaTime();
        GetTransform().SetRotation(start * engine::Transform::EulerToQuat({0, elapsed / kDuration * 180, 0}));
        co_await engine::NextFrame();
    }
    // The last pass can overshoot: 0.32 s elapsed gives 192 degrees. This sets the exact half
    // turn.
    GetTransform().SetRotation(m_TargetRotation);
    m_Turning = false;
}
