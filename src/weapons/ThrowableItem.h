#pragma once

#include "weapons/WeaponBase.h"

#include <string>

/// A hand-thrown item held for one throw: the hand grenade and the flashbang. The weapon
/// manager shows its model and calls `PlayAnimation`; its clip "Draw" (speed "UsingSpeed",
/// raised by the Grenadier skill) fires "OnRingRemoved" (the pin sound), "OnThrow" (a projectile
/// from the item's pool leaves `shootPoint` along the model's forward at 20 units per second,
/// never touching the thrower, and the count drops by one) and "OnFinish" (the manager hides the
/// item and brings the held weapon back).
class ThrowableItem : public WeaponBase
{
public:
    /// The instant change of velocity given to the thrown object, in units per second.
    static constexpr float kThrowSpeed = 20;

    engine::AudioClipPtr ringRemoveSound;

    ThrowableItem();

    void PlayAnimation();
    void OnRingRemoved();
    void OnThrow();
    void OnFinish();

protected:
    /// The pool of the thrown object.
    virtual std::string PoolName() const = 0;
    virtual int Have() const = 0;
    virtual void SetHave(int count) = 0;
    /// The weapon manager's hiding call for this item.
    virtual void Hide() = 0;
    void AddEvents(engine::Animator& animator) override;
};
