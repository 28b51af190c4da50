#pragma once

#include "platform/core/Ref.h"
#include "weapons/ProjectileWeapon.h"

#include <vector>

/// The C4: throws charges that lie where they land until the alternate fire sets off every one
/// thrown since the last detonation, in the order thrown. The list is shared by every C4 object
/// and belongs to one match: a new C4 (a new match) starts it empty, so no charge of an earlier
/// match is ever touched.
class C4 : public ProjectileWeapon
{
public:
    /// The charges thrown since the last detonation.
    static std::vector<engine::Ref<Explosive>>& DeployedBombs();

    std::string_view WeaponName() const override { return "C4"; }
    /// True when neither the hand nor the reserve holds a charge.
    bool HasNoMoreExplosive() const { return bulletsInClip <= 0 && bulletsLeft <= 0; }
    /// Explodes every listed charge and empties the list.
    void DetonateBombs();

    std::string GetDrawAnimationName() const override;
    std::string GetFireAnimationName() const override;
    std::string GetReloadAnimationName() const override { return "Reload"; }
    std::string GetSprintAnimationName() const override;
    void OnFire() override;
    void OnAmmoPickedup() override { Reload(); }
    void OnAmmoRefill() override { Reload(); }
    void OnSelected() override;
    void OnDeselected() override;
    void OnAfterUpdate() override;
    void OnProjectileCreated(Explosive& projectile) override;

    void OnCreate() override;
};
