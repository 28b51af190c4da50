/*
 * Holds the three hooks and the reset that empties them.
 */
#include "weapons/ItemHooks.h"

#include "platform/core/StaticReset.h"

std::function<int()> ItemHooks::grenadesHeld;
std::function<void(int)> ItemHooks::addGrenades;
std::function<int()> ItemHooks::maxGrenades;

namespace
{
// Runs during static initialization, so the reset is registered without an explicit call.
const bool g_Registered = engine::StaticReset::Register(&ItemHooks::Reset);
}

void ItemHooks::Reset()
{
    (void)g_Registered;
    grenadesHeld = nullptr;
    addGrenades = nullptr;
    maxGrenades = nullptr;
}
