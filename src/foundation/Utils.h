#pragma once

#include "platform/core/Color.h"

#include <string>

namespace engine
{
class Transform;
}

/// Small shared operations.
class Utils
{
public:
    /// Maps `value` linearly from fromMin..fromMax onto toMin..toMax, without clamping.
    static float Remap(float value, float fromMin, float fromMax, float toMin, float toMax)
    {
        return toMin + (value - fromMin) / (fromMax - fromMin) * (toMax - toMin);
    }
    /// Destroys every direct child's object (at the end of the frame, as all destruction).
    static void RemoveAllChildren(engine::Transform& transform);
};

namespace TessarokGame
{
class ColorUtil
{
public:
    /// "#RRGGBB", "0xRRGGBBAA" and the like. Fewer than 6 digits or a pair that is not
    /// hexadecimal raises a format error.
    static engine::Color HexToColor(std::string hex);
};
} // namespace TessarokGame
