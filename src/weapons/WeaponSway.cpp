/*
 * Each frame moves the local position part of the way from where it is towards a target set
 * against the look input, around the position stored at creation.
 */
#include "weapons/WeaponSway.h"

#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

void WeaponSway::OnCreate()
{
    m_InitPos = GetTransform().LocalPosition();
    fpInput = FP_Input::Instance();
    controller = FP_Controller::Instance();
}

glm::vec3 WeaponSway::Target(glm::vec2 lookInput) const
{
    // With the default amounts, a look.x of 20 gives -0.2, and from 30 on the offset stays at
    // -0.3.
    const glm::vec2 look = lookInput * 0.1f;
    return m_InitPos + glm::vec3(std::clamp(-look.x * amount, -maxAmount, maxAmount),
                                 std::clamp(-look.y * amount, -maxAmount, maxAmount), 0);
}

void WeaponSway::OnFrame()
{
    if (!fpInput)
        fpInput = FP_Input::Instance();
    if (!controller)
        controller = FP_Controller::Instance();
    if (!fpInput || !controller || !controller->canControl)
        return;
    const glm::vec2 look = fpInput->LookInput();
    // A NaN would pass through both clamps into the position, which the next frame reads back, so
    // it would never clear.
    if (std::isnan(look.x) || std::isnan(look.y))
        return;
    engine::Transform& t = GetTransform();
    // Capped at 1 so that a long frame lands on the target instead of overshooting it.
    const float f = std::clamp(engine::Time::DeltaTime() * smoothAmount, 0.0f, 1.0f);
    t.SetLocalPosition(glm::mix(t.LocalPosition(), Target(look), f));
}
