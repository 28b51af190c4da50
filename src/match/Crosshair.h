#pragma once

/// The crosshair shape that a weapon shows while it is in hand.
enum class Crosshair
{
    Cross = 0,
    Circle = 1
};
