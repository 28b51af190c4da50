#pragma once

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

/// The shooting range's script: at the start it takes the weapon chosen in the armory
/// (`GlobalData::TestingWeaponName`, used once), makes the player unkillable, puts that weapon
/// in hand (a melee weapon in the melee slot with the M36 beside it) and grants 10000 points
/// for the range's shops. Without a pending weapon, or with a name that no weapon object
/// carries, it warns and goes back to "Main".
class ShootingRange : public engine::Component
{
public:
    /// Points granted at the start.
    static constexpr int kPoints = 10000;

    void OnStart() override;

private:
    engine::Routine CoStart();
};
