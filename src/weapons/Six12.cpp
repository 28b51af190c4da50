#include "weapons/Six12.h"

#include "weapons/GripUpgrade.h"

std::string Six12::GetReloadAnimationName() const
{
    // The literal suffix, not the grip's suffix field: the Six12's clips are named so.
    const GripUpgrade* grip = GetGripUpgrade();
    return grip && grip->isEnabled() && grip->overrideAnimations ? "ReloadGrip" : "Reload";
}
