#pragma once

#include <string>

/// The crosshair a weapon shows.
enum class Crosshair : int
{
    Cross = 0,
    Circle = 1
};

/// "Cross" or "Circle"; the number for any other value.
std::string CrosshairName(Crosshair crosshair);
