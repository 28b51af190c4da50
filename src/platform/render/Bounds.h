#pragma once

#include <glm/glm.hpp>

#include <limits>

namespace engine
{

/// An axis-aligned box. Empty (min above max) until a point is added.
struct Bounds
{
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{-std::numeric_limits<float>::max()};

    bool Empty() const { return min.x > max.x; }
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    void Add(const glm::vec3& p)
    {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void Add(const Bounds& b)
    {
        if (!b.Empty())
        {
            Add(b.min);
            Add(b.max);
        }
    }
    /// The box around this one moved by `m` (which may rotate and scale it).
    Bounds Transformed(const glm::mat4& m) const;
};

} // namespace engine
