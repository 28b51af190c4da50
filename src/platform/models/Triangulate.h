#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine
{

/// A flat shape: one outer contour and any number of holes, in either winding.
struct Outline
{
    std::vector<glm::vec2> outer;
    std::vector<std::vector<glm::vec2>> holes;

    /// A rectangle, a circle of `segments` sides, and a rounded rectangle, for building outlines.
    static std::vector<glm::vec2> Rectangle(glm::vec2 min, glm::vec2 max);
    static std::vector<glm::vec2> Circle(glm::vec2 center, float radius, int segments);
    static std::vector<glm::vec2> RoundedRectangle(glm::vec2 min, glm::vec2 max, float radius,
                                                   int cornerSegments = 3);
};

/// Twice the signed area: positive for counter-clockwise (x right, y up).
float SignedArea(const std::vector<glm::vec2>& contour);

/// Triangles covering the outline (holes left open), as indices into the outer contour followed
/// by each hole's points in order. Each triangle winds counter-clockwise. Bridges each hole to
/// the outer contour, then clips ears; an outline that crosses itself gives what it can.
std::vector<std::uint32_t> Triangulate(const Outline& outline);

} // namespace engine
