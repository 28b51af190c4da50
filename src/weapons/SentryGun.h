#pragma once

#include "weapons/SentryGunBase.h"

namespace engine
{
class Animator;
}

/// The turret that the in-level shop builds at a sentry marker: its animator kicks at each
/// shot, and its kills count in the profile's sentry kills.
class SentryGun : public SentryGunBase
{
public:
    static constexpr const char* kClassName = "SentryGun";

    engine::Ref<engine::Animator> m_Animator;

    void OnInit() override;
    void OnFire() override;
    void OnKill() override;
};
