#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Turns its object from its start rotation by `AngleChanges` degrees about an axis, after all
/// the frame's other work (the rolling bob styles set the angle).
class LocalRotator : public engine::Component
{
public:
    glm::vec3 m_RotatingAxis{0, 1, 0};
    float m_AngleChanges = 0;

    float AngleChanges() const { return m_AngleChanges; }
    void SetAngleChanges(float degrees) { m_AngleChanges = degrees; }

    void OnCreate() override;
    void OnLateFrame() override;

private:
    glm::quat m_InitRot{1, 0, 0, 0};
};
