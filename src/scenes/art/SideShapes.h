#pragma once

#include "platform/models/MeshBuilder.h"

#include <utility>
#include <vector>

// Held weapons start from their side outline: drawn in the weapon's Z (along the bore) and Y
// (up), then stood on edge across X.

/// The frame of a side outline, `x` to the side of the bore.
inline glm::mat4 Side(float x = 0)
{
    return engine::MeshBuilder::Pose({x, 0, 0}, {0, -90, 0});
}

/// A side outline made solid `depth` wide about `x`, its rims cut by `bevel`.
inline void Extruded(engine::MeshBuilder& b, std::vector<glm::vec2> outer, float depth, float bevel,
                     float x = 0, std::vector<std::vector<glm::vec2>> holes = {})
{
    b.PushTransform(Side(x));
    engine::Outline o;
    o.outer = std::move(outer);
    o.holes = std::move(holes);
    b.Extrude(o, depth, bevel);
    b.PopTransform();
}
