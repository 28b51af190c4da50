#pragma once

#include "weapons/WeaponBobBase.h"

namespace WeaponBobbingV2
{
/// Swings and dips on the player's move input, at full swing from a twentieth of the stick's
/// reach and all the while the player runs. Still until the player is ready.
class BobStyle1 : public WeaponBobBase
{
protected:
    bool InputPair(glm::vec2& pair) const override;
};
} // namespace WeaponBobbingV2
