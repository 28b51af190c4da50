#pragma once

#include "weapons/ThrowableItem.h"

/// The flashbang in the hand: throws a stun projectile from the pool "Flashbang" and counts
/// down the flashbang manager's `Have`.
class Flashbang : public ThrowableItem
{
public:
    std::string_view WeaponName() const override { return "Flashbang"; }

protected:
    std::string PoolName() const override { return "Flashbang"; }
    int Have() const override;
    void SetHave(int count) override;
    void Hide() override;
};
