#pragma once

#include <functional>

/// The calls that the player's body makes into the match and the weapons. The match controller,
/// the pause menu, the display and the weapon manager fill them in when they set up; an empty
/// hook does nothing, or answers no. Emptied when the engine shuts down.
struct PlayerHooks
{
    /// The match controller's game over, called 5 s of game time after the player's death.
    static std::function<void()> gameOver;
    /// Whether the match is paused. Empty while the scene has no pause manager: the sprint is then
    /// not handled at all.
    static std::function<bool()> isPaused;
    /// Shows (true) or hides the display's overlay of the Avenger skill.
    static std::function<void(bool)> showAvengerEffect;
    /// Shows the display's flashbang flash for that many seconds.
    static std::function<void(float)> showFlashbangHit;
    /// The weapon in hand recomputes its reload speed from the boosts.
    static std::function<void()> updateReloadSpeed;
    /// Whether the weapon in hand is a melee weapon.
    static std::function<bool()> holdingMeleeWeapon;
    /// Hides the held weapon, the equipment items and the melee weapons.
    static std::function<void()> hideWeapons;

    static void Reset();
};
