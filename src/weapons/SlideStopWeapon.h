#pragma once

#include "weapons/WeaponBase.h"

/// A pistol whose slide locks back on the last round: it draws, fires its last round and runs
/// with the slide back; no upgrade suffixes apply to these states.
class SlideStopWeapon : public WeaponBase
{
public:
    std::string GetDrawAnimationName() const override;
    std::string GetFireAnimationName() const override;
    std::string GetSprintAnimationName() const override;
};
