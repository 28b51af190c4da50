/*
 * Requests a reload after each mine placed, with kReloadAfterPlacing as the delay.
 */
#include "weapons/Claymore.h"

namespace
{
constexpr float kReloadAfterPlacing = 0.5f;
} // namespace

void Claymore::OnFire()
{
    ReloadAfter(kReloadAfterPlacing);
}
