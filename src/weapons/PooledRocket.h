#pragma once

#include "platform/core/Ref.h"
#include "weapons/Explosive.h"
#include "weapons/RocketType.h"

namespace engine
{
class Animator;
}

/// A launched rocket: one copy serves every rocket launcher and shows the rocket of the
/// launcher that fired it, whose fins unfold as it leaves the tube.
class PooledRocket : public Explosive
{
public:
    static constexpr const char* m_OpenWingAnimationName = "WingOpen";

    engine::Ref<engine::GameObject> m_RocketM72;
    engine::Ref<engine::GameObject> m_RocketRPG7Original;
    engine::Ref<engine::GameObject> m_RocketRPG7Tandom;
    engine::Ref<engine::Animator> m_RocketM72Animator;
    engine::Ref<engine::Animator> m_RocketRPG7OriginalAnimator;
    engine::Ref<engine::Animator> m_RocketRPG7TandomAnimator;

    /// Shows exactly the model of `type`; any other value raises "Invalid Rocket Type: ".
    void SetRocketType(RocketType type);
    /// Restarts the unfolding of that model's fins; any other value raises "Invalid Rocket Type: ".
    void PlayOpenWingAnimation(RocketType type);

protected:
    void OnExplode() override;
};
