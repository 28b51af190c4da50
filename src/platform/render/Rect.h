/*
 * Provides the rectangle arithmetic that drawing and clipping share, held as two corners with the
 * maximum edge exclusive.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine
{

/// An axis-aligned rectangle; y grows downwards wherever it is used for the screen.
struct Rect
{
    glm::vec2 min{0};
    glm::vec2 max{0};

    static Rect FromPosSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }

    glm::vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    // Half-open, so a point on the edge between two adjoining rectangles belongs to one of them.
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersect(const Rect& o) const
    {
        Rect r{glm::max(min, o.min), glm::min(max, o.max)};
        // Rectangles that do not meet would give max below min; raising max makes the result empty
        // with size zero, never negative.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    Rect Scaled(float s) const { return {min * s, max * s}; }
    bool operator==(const Rect&) const = default;
};

} // namespace engine
