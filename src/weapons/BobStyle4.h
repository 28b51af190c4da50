#pragma once

#include "weapons/WeaponRotatorBobBase.h"

namespace WeaponBobbingV2
{
/// As the second style, with a dip that rises a quarter above the rest line at each end of the
/// swing.
class BobStyle4 : public WeaponRotatorBobBase
{
protected:
    float Vertical(float s) const override;
};
} // namespace WeaponBobbingV2
