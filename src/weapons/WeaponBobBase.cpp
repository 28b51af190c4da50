/*
 * Moves the weapon around a rest position with a sine of a timer that advances only while there is
 * input. Each frame a subclass supplies the movement, a target offset is computed from it, and the
 * position eases towards that target before Roll is called. OnCreate must run first, since it
 * stores the rest position and the defaults that CheckRun scales.
 */
#include "weapons/WeaponBobBase.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace WeaponBobbingV2
{
void WeaponBobBase::OnCreate()
{
    m_InitPos = GetTransform().LocalPosition();
    m_DefaultBobbingSpeed = m_BobbingSpeed;
    m_DefaultBobbingAmount = m_BobbingAmount;
}

// Lowest in the middle of the swing and level at its ends: s = 0 gives -1, s = 1 or -1 gives 0.
float WeaponBobBase::Vertical(float s) const
{
    return -std::abs(std::abs(s) - 1);
}

void WeaponBobBase::OnFrame()
{
    glm::vec2 pair{0};
    if (!InputPair(pair))
        return;
    const float dt = engine::Time::DeltaTime();
    float s = 0;
    float v = 0;
    float k = 0;
    // Standing still resets the cycle, so the next step starts from the centre, and the target is
    // the rest position.
    if (pair.x == 0 && pair.y == 0)
        m_BobTimer = 0;
    else
    {
        s = std::sin(m_BobTimer);
        // At 60 frames a second a speed of 0.1 advances the cycle by 0.1 radians a frame; other
        // frame rates keep the same pace.
        m_BobTimer += m_BobbingSpeed * dt * InternalTimerMultiplier;
        if (m_BobTimer > 2 * std::numbers::pi_v<float>)
            m_BobTimer -= 2 * std::numbers::pi_v<float>;
        k = std::clamp(std::abs(pair.x) + std::abs(pair.y), 0.0f, 1.0f) * InternalMultiplier;
        v = Vertical(s);
    }
    engine::Transform& t = GetTransform();
    const glm::vec3 current = t.LocalPosition();
    const glm::vec3 target(m_InitPos.x + s * k * m_BobbingAmount, m_InitPos.y + v * m_BobbingAmount,
                           current.z);
    const float f = std::clamp(dt * InternalMultiplier * m_BobMultiplier, 0.0f, 1.0f);
    t.SetLocalPosition(glm::mix(current, target, f));
    Roll(s, k);
}
} // namespace WeaponBobbingV2
