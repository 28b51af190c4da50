/*
 * Shapes the dip of the bob from the swing position.
 */
#include "weapons/BobStyle4.h"

#include <cmath>

namespace WeaponBobbingV2
{
float BobStyle4::Vertical(float s) const
{
    // The result is -0.75 at s = 0, 0 at s = 0.75 and 0.25 at s = 1 or -1.
    return 0.25f - std::abs(std::abs(s) - 1);
}
} // namespace WeaponBobbingV2
