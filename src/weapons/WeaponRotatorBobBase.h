#pragma once

#include "platform/core/Ref.h"
#include "weapons/WeaponBobBase.h"

class LocalRotator;

namespace WeaponBobbingV2
{
/// A bob style that also rolls a child with the swing, through its `LocalRotator`, which is on
/// exactly while the bob is.
class WeaponRotatorBobBase : public WeaponBobBase
{
public:
    static constexpr float m_BobbingRotationAmount = 0.75f;

    engine::Ref<LocalRotator> m_Rotator;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The raw "Horizontal" and "Vertical" axes.
    bool InputPair(glm::vec2& pair) const override;
    void Roll(float s, float k) override;
};
} // namespace WeaponBobbingV2
