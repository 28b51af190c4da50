#pragma once

#include "weapons/WeaponRotatorBobBase.h"

namespace WeaponBobbingV2
{
/// Swings and dips on the raw movement axes and rolls with the swing.
class BobStyle3 : public WeaponRotatorBobBase
{
};
} // namespace WeaponBobbingV2
