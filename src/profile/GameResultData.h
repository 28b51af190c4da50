#pragma once

namespace TessarokGame
{

/// The outcome of the last match, built at game over and shown by the result scene. Never saved.
class GameResultData
{
public:
    int TotalCash = 0;    ///< cash awarded, difficulty bonus included
    int TotalEXP = 0;     ///< experience awarded
    int ExtraCash = 0;    ///< the difficulty bonus part of TotalCash
    int ExtraEXP = 0;     ///< the difficulty bonus part of the experience
    int GainedLevel = 0;  ///< levels gained by the reward
    int ClearWaves = 0;   ///< Survival: the wave in progress at the end, counted from 1
    int Killed = 0;       ///< zombies killed in the match
    bool Cleared = false; ///< the Defense or Offense match was cleared
    int Defended = 0;     ///< Defense: entry points defended
    int Secured = 0;      ///< Offense: areas secured
};

} // namespace TessarokGame
