#pragma once

class PoolManager;

/// The templates of the thrown explosives, with their numbers from content/explosives.json:
/// "M67Grenade", the hand grenade that bounces about and bursts on its fuse, and "Flashbang",
/// the stun grenade; and of what the weapons launch and place: "LauncherGrenade" (one round for
/// every grenade launcher, showing the model of the launcher's type), "LauncherRocket" (every
/// rocket, with its fins that unfold and its smoke trail), "C4Charge" and "ClaymoreMine". Each
/// is a small body on "Ignore Raycast" (shots pass it) with its model, a sound source for its
/// burst, and the rules.
class ExplosiveTemplates
{
public:
    static void AddPools(PoolManager& pools);
};
