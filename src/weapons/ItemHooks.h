#pragma once

#include <functional>

/// The calls that the pickups make into the hand-grenade supply, which the grenade manager and
/// the match controller fill in when they set up. An empty hook answers 0. Emptied when the
/// engine shuts down.
struct ItemHooks
{
    /// The hand grenades the player carries.
    static std::function<int()> grenadesHeld;
    /// Adds to the hand grenades the player carries.
    static std::function<void(int)> addGrenades;
    /// The most hand grenades the player may carry in this match.
    static std::function<int()> maxGrenades;

    static void Reset();
};
