/*
 * Defines the hooks, which start empty, and registers the function that empties them again.
 */
#include "match/MatchHooks.h"

#include "platform/core/StaticReset.h"

std::function<int()> MatchHooks::grenadesHave;
std::function<void(int)> MatchHooks::setGrenadesHave;
std::function<int()> MatchHooks::flashbangsHave;
std::function<void(int)> MatchHooks::setFlashbangsHave;
std::function<bool()> MatchHooks::medikitLocked;
std::function<float()> MatchHooks::medikitCoolTimeFraction;

namespace
{
// Initialised for its side effect: the call registers Reset during static initialisation.
const bool g_Registered = engine::StaticReset::Register(&MatchHooks::Reset);
}

void MatchHooks::Reset()
{
    (void)g_Registered;
    // Assigning null also destroys the stored callable and whatever it captured.
    grenadesHave = nullptr;
    setGrenadesHave = nullptr;
    flashbangsHave = nullptr;
    setFlashbangsHave = nullptr;
    medikitLocked = nullptr;
    medikitCoolTimeFraction = nullptr;
}
