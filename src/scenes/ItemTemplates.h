#pragma once

class PoolManager;

/// The templates of the pools of things that lie about in a match: "AmmoBox" and
/// "AmmoHandGrenade", which zombies drop and the player takes by walking into them, and "Case",
/// the cartridge cases that the guns throw.
///
/// A pickup is a small body on the layer "Items" (shots pass it) that pops up when dropped and
/// settles, with a trigger around it that meets the player. A case is a light body on "Ignore
/// Raycast" with the four case models, one shown at a time.
class ItemTemplates
{
public:
    static void AddPools(PoolManager& pools);
};
