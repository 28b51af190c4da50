#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine
{

/// Marks an object that moves in physics steps (the player, a thrown grenade) to be drawn
/// between its last two step poses, by the engine's interpolation factor, so that it moves
/// smoothly at any refresh rate. The poses are the object's local ones, recorded at the end of
/// each physics step; children (the camera on the player's head) follow the drawn pose. A move
/// made outside the physics steps (a teleport, a respawn) is drawn at once, without sliding.
class InterpolatedTransform : public Component
{
public:
    /// The local pose after the step before the last one.
    const glm::vec3& PreviousPosition() const { return m_PrevPosition; }
    const glm::quat& PreviousRotation() const { return m_PrevRotation; }
    /// The local pose to draw now.
    glm::vec3 DrawPosition(float t) const;
    glm::quat DrawRotation(float t) const;
    /// The local matrix to draw now: between the last two step poses, or the transform's own
    /// pose after a move outside the steps.
    glm::mat4 DrawLocalMatrix();

    /// Records the pose at the end of a physics step.
    void Capture();

    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Captured = 0;
    glm::vec3 m_PrevPosition{0}, m_Position{0};
    glm::quat m_PrevRotation{1, 0, 0, 0}, m_Rotation{1, 0, 0, 0};
};

} // namespace engine
