#pragma once

#include "foundation/GameTypes.h"

#include <string>

class PlayerData;
namespace TessarokGame
{
class GameResultData;
}

/// What a finished match turns into: cash and experience in the profile, levels, and the
/// result record for the result screen.
struct MatchReward
{
    enum class ModeKind
    {
        Survival,
        Defense,
        Offense
    };

    /// The finished match as the game mode left it.
    struct Outcome
    {
        ModeKind mode = ModeKind::Survival;
        int killed = 0;
        /// Survival: the wave in progress at the end, counted from 1 (0 in the first preparation).
        int waves = 0;
        int defended = 0;
        int secured = 0;
        bool clear = false;
        TessarokGame::Difficulty difficulty = TessarokGame::Difficulty::Standard;
        bool veteran = false;
    };

    /// Cash and experience before the difficulty extras, never below 0.
    static int BaseCash(const Outcome& outcome);
    static int BaseExperience(const Outcome& outcome);

    /// Adds the reward to `profile` (kills, cash, experience, level-ups up to the top level) and
    /// returns the result record. Saves nothing.
    static TessarokGame::GameResultData Apply(const Outcome& outcome, PlayerData& profile);
};
