#pragma once

/// The rocket model that a launched rocket shows.
enum class RocketType
{
    M72 = 0,
    RPG7_ORIGINAL = 1,
    RPG7_TANDOM = 2,
};
