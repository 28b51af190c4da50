/*
 * Stores the hooks, each one empty until some setup code fills it, and registers Reset with the
 * engine so that a single call empties them together.
 */
#include "combatants/PlayerHooks.h"

#include "platform/core/StaticReset.h"

std::function<void()> PlayerHooks::gameOver;
std::function<bool()> PlayerHooks::isPaused;
std::function<void(bool)> PlayerHooks::showAvengerEffect;
std::function<void(float)> PlayerHooks::showFlashbangHit;
std::function<void()> PlayerHooks::updateReloadSpeed;
std::function<bool()> PlayerHooks::holdingMeleeWeapon;
std::function<void()> PlayerHooks::hideWeapons;

namespace
{
const bool g_Registered = engine::StaticReset::Register(&PlayerHooks::Reset);
}

void PlayerHooks::Reset()
{
    (void)g_Registered;
    // Assigning null also destroys whatever the callable had captured. Calling an empty
    // std::function throws std::bad_function_call, so test a hook before calling it.
    gameOver = nullptr;
    isPaused = nullptr;
    showAvengerEffect = nullptr;
    showFlashbangHit = nullptr;
    updateReloadSpeed = nullptr;
    holdingMeleeWeapon = nullptr;
    hideWeapons = nullptr;
}
