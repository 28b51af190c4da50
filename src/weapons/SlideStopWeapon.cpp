/*
 * Picks animation names from the number of rounds left in the clip.
 */
#include "weapons/SlideStopWeapon.h"

std::string SlideStopWeapon::GetDrawAnimationName() const
{
    return bulletsInClip > 0 ? "Draw" : "DrawEmpty";
}

std::string SlideStopWeapon::GetFireAnimationName() const
{
    // Tests for exactly one round, so it must be asked before the shot is deducted; at zero the
    // name is plain "Fire".
    return bulletsInClip == 1 ? "FireLast" : "Fire";
}

std::string SlideStopWeapon::GetSprintAnimationName() const
{
    return bulletsInClip > 0 ? "RunIdle" : "RunIdleEmpty";
}
