/*
 * Gives difficulty, mode and map fixed numbers; Mode has a gap before Sandbox.
 */
#pragma once

namespace TessarokGame
{

enum class Difficulty
{
    Standard = 0,
    Hardcore = 1,
    Insane = 2
};

enum class Mode
{
    Survival = 0,
    Defense = 1,
    Offense = 2,
    Sandbox = 100
};

enum class Map
{
    Island = 0,
    Urban = 1,
    Proto = 2,
    Labs = 3
};

} // namespace TessarokGame
