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

/// A solid of revolution along +Z through (x, y) = `at`, from (radius, z) points.
inline void AlongBore(engine::MeshBuilder& b, glm::vec2 at, const std::vector<glm::vec2>& profile,
                      int segments)
{
    b.PushTransform(engine::MeshBuilder::Pose({at.x, at.y, 0}, {90, 0, 0}));
    b.Lathe(profile, segments, 180.0f / static_cast<float>(segments));
    b.PopTransform();
}

/// A plain round rod along +Z through `at` from `z0` to `z1`.
inline void RodAlongBore(engine::MeshBuilder& b, glm::vec2 at, float radius, float z0, float z1, int segments)
{
    AlongBore(b, at, {{0, z0}, {radius, z0}, {radius, z1}, {0, z1}}, segments);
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
