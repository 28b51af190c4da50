#pragma once

#include "weapons/WeaponBase.h"

#include <string>
#include <vector>

/// A melee weapon: the attack plays one of its attack states at random and hits at the clip's
/// "OnMeleeAttack" event, with the hit-scan of any weapon over its short range; each zombie
/// part it reaches plays one of its hit sounds. Needs at least one attack state and one hit
/// sound.
class MeleeWeapon : public WeaponBase
{
public:
    std::vector<std::string> fireAnimations{"Fire"};
    std::vector<engine::AudioClipPtr> hitSounds;

    MeleeWeapon();

    std::string GetFireAnimationName() const override;
    void OnHit() override;
    void Select() override;
    /// Animation event at the moment of impact.
    void OnMeleeAttack();

protected:
    void AddEvents(engine::Animator& animator) override;
};
