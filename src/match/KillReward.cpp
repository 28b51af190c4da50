/*
 * Raises a kill's points by a share that depends on the difficulty.
 */
#include "match/KillReward.h"

#include "platform/core/Errors.h"

#include <cmath>
#include <string>

int KillReward::ForDifficulty(int points, TessarokGame::Difficulty difficulty)
{
    switch (difficulty)
    {
    case TessarokGame::Difficulty::Standard:
        return points;
    case TessarokGame::Difficulty::Hardcore:
        // The fraction of the extra is dropped: 10 points earn 2.5 more, so the result is 12.
        return points + static_cast<int>(std::trunc(points * 0.25));
    case TessarokGame::Difficulty::Insane:
        return points + static_cast<int>(std::trunc(points * 0.5));
    }
    throw engine::Exception("Invalid Difficulty: " + std::to_string(static_cast<int>(difficulty)));
}
