/*
 * Sets the rotation anew each late frame from the stored start, so the angles don't add up over
 * frames.
 */
#include "weapons/LocalRotator.h"

#include "platform/core/GameObject.h"

void LocalRotator::OnCreate()
{
    m_InitRot = GetTransform().LocalRotation();
}

void LocalRotator::OnLateFrame()
{
    // Normalizing a zero vector would give NaN, so a zero axis falls back to Y.
    const glm::vec3 axis =
        glm::length(m_RotatingAxis) > 0 ? glm::normalize(m_RotatingAxis) : glm::vec3(0, 1, 0);
    GetTransform().SetLocalRotation(m_InitRot * glm::angleAxis(glm::radians(m_AngleChanges), axis));
}
