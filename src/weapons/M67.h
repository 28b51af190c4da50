#pragma once

#include "weapons/ThrowableItem.h"

/// The hand grenade in the hand: throws an exploding grenade from the pool "M67Grenade" and
/// counts down the grenade manager's `Have`.
class M67 : public ThrowableItem
{
public:
    std::string_view WeaponName() const override { return "M67"; }

protected:
    std::string PoolName() const override { return "M67Grenade"; }
    int Have() const override;
    void SetHave(int count) override;
    void Hide() override;
};
