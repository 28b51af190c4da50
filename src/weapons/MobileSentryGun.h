#pragma once

#include "weapons/SentryGunBase.h"

/// The player's own turret, set down from the hands and picked up again. Its kills count in the
/// profile's mobile-sentry kills; a refill never takes it past `maxBullets`.
class MobileSentryGun : public SentryGunBase
{
public:
    static constexpr const char* kClassName = "MobileSentryGun";

    int maxBullets = 200;
    /// Points per bullet at the refill shop.
    float ammoCost = 0.5f;

    void OnKill() override;
    using SentryGunBase::RefillAmmo;
    void RefillAmmo(int amount) override;
};
