#pragma once

#include <string_view>

/// The achievements. At game over `CheckAchievements` reports every game-over achievement
/// whose condition the profile and the finished match meet, whether or not it was reported
/// before; the feats are reported by name at the moment they happen. Every report goes
/// through the game services, so nothing happens while the player is not signed in.
class Achievements
{
public:
    /// The 43 game-over achievements, each tested on its own: difficulty, mode and waves,
    /// kill counts, kills by weapon class and by mutant, level, upgrades.
    static void CheckAchievements();
    /// Reports the achievement of that name in the configuration (an unknown name raises).
    static void Unlock(std::string_view name);
};
