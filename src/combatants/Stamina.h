#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

using StaminaEvent = engine::Event<float>;

/// The sprint reserve: sprinting drains it by the second; otherwise it recovers in steps, at most
/// one a frame, so recovery follows the frame rate (10 a second at 60 frames with the defaults).
/// The last step may end up to one step above the maximum.
class Stamina : public engine::Component
{
public:
    float Value() const { return m_Value; }
    float MaxValue() const { return m_MaxValue; }
    float DrainAmount() const { return m_DrainAmount; }
    float RecoverAmount() const { return m_RecoverAmount; }
    void SetRecoverAmount(float value) { m_RecoverAmount = value; }
    float RecoverTime() const { return m_RecoverTime; }
    void SetRecoverTime(float value) { m_RecoverTime = value; }
    /// Raised with the new maximum.
    StaminaEvent& OnStaminaChange() { return m_OnStaminaChange; }
    /// Raised with the value after each drain.
    StaminaEvent& OnDrain() { return m_OnDrain; }
    /// Raised with the value after each recovery step.
    StaminaEvent& OnRecover() { return m_OnRecover; }

    /// Uses `m_DrainAmount` a second for `deltaTime`, down to 0; the next frame recovers nothing.
    void Drain(float deltaTime);
    /// Sets both the value and the maximum.
    void SetMaxStamina(float value);

    void OnFrame() override;

private:
    float m_Value = 100;
    float m_MaxValue = 100;
    float m_DrainAmount = 25;
    float m_RecoverAmount = 0.5f;
    float m_RecoverTime = 0.05f;
    StaminaEvent m_OnStaminaChange;
    StaminaEvent m_OnDrain;
    StaminaEvent m_OnRecover;
    float m_Time = 0;
    bool m_UsingStamina = false;
};
