#pragma once

#include "platform/core/Component.h"

#include <glm/glm.hpp>

namespace WeaponBobbingV2
{
/// Swings the held weapon sideways and dips it on a sine cycle while the player moves. The
/// styles differ in what counts as moving, in the dip and in whether a child rolls with the
/// swing. The weapon tunes the multiplier, speed and amount while it aims or runs.
class WeaponBobBase : public engine::Component
{
public:
    static constexpr float InternalMultiplier = 1.5f;
    /// The frames a second that the speed is given for.
    static constexpr float InternalTimerMultiplier = 60;

    float m_BobMultiplier = 1;
    /// Radians of the cycle per 1/60 s.
    float m_BobbingSpeed = 0.1f;
    float m_BobbingAmount = 0.05f;
    /// The rest roll, degrees, in its y component (rolling styles).
    glm::vec3 m_InitRot{0};

    float BobMultiplier() const { return m_BobMultiplier; }
    void SetBobMultiplier(float value) { m_BobMultiplier = value; }
    float BobbingSpeed() const { return m_BobbingSpeed; }
    void SetBobbingSpeed(float value) { m_BobbingSpeed = value; }
    float BobbingAmount() const { return m_BobbingAmount; }
    void SetBobbingAmount(float value) { m_BobbingAmount = value; }
    float DefaultBobbingSpeed() const { return m_DefaultBobbingSpeed; }
    float DefaultBobbingAmount() const { return m_DefaultBobbingAmount; }
    const glm::vec3& InitPos() const { return m_InitPos; }
    void SetInitPos(const glm::vec3& position) { m_InitPos = position; }
    float BobTimer() const { return m_BobTimer; }

    void OnCreate() override;
    void OnFrame() override;

protected:
    /// The movement that drives the cycle; (0, 0) stands still. False: do nothing this frame.
    virtual bool InputPair(glm::vec2& pair) const = 0;
    /// The dip at sine value s, between -1 and 0 (styles 1 to 3).
    virtual float Vertical(float s) const;
    /// Called with the sine value and the swing factor each frame (the rolling styles).
    virtual void Roll(float, float) {}

private:
    glm::vec3 m_InitPos{0};
    float m_BobTimer = 0;
    float m_DefaultBobbingSpeed = 0;
    float m_DefaultBobbingAmount = 0;
};
} // namespace WeaponBobbingV2
