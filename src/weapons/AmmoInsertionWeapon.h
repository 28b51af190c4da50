#pragma once

#include "platform/core/Ref.h"
#include "weapons/WeaponBase.h"

/// A gun loaded shell by shell: each insertion moves one round and ends the reload state, so
/// the player may fire between two shells; the clips' checks repeat the insertion until the
/// clip is full or the reserve is empty. With a speedloader the whole clip goes in at once.
class AmmoInsertionWeapon : public WeaponBase
{
public:
    /// The single shell shown in the hand during the reload.
    engine::Ref<engine::GameObject> m_ShellObject;

    void RefillAmmo() override;
    std::string GetReloadAnimationName() const override;
    void OnMagIn() override;
    void OnBeforeReload() override;

    // Animation events.
    void OnPumped();
    void CheckReloadAfterFirstInsertion();
    void CheckNextInsertion();

protected:
    void AddEvents(engine::Animator& animator) override;

private:
    void ShowShell(bool shown) const;
};
