/*
 * Turns a contour with holes into a triangle list by making one polygon out of them and cutting
 * triangles off it. Triangulate numbers the points, gives the outer contour and the holes opposite
 * windings and has Bridge splice the holes in one after another. The ear clipping that follows
 * relies on those windings, since Cross must be positive at a convex corner. Each Point carries
 * its input index through the reversing and splicing, so the result refers to the caller's points.
 * The Outline builders give counter-clockwise contours.
 */
#include "platform/models/Triangulate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
// Positive when b lies to the left of the direction from o to a: o (0,0), a (1,0), b (0,1) gives
// 1, and b (0,-1) gives -1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Needs a, b, c counter-clockwise. Points on an edge or corner count as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

struct Point
{
    glm::vec2 p;
    std::uint32_t index;
};

/// Joins `hole` (clockwise) into `poly` (counter-clockwise) through a bridge from the hole's
/// rightmost point to a point of `poly` that it can see.
void Bridge(std::vector<Point>& poly, const std::vector<Point>& hole)
{
    std::size_t mi = 0;
    for (std::size_t i = 1; i < hole.size(); ++i)
        if (hole[i].p.x > hole[mi].p.x)
            mi = i;
    glm::vec2 m = hole[mi].p;
    // Nearest edge crossed by the ray from m towards +x.
    float bestX = std::numeric_limits<float>::max();
    // The size of `poly` stands for no edge found.
    std::size_t edge = poly.size();
    for (std::size_t i = 0; i < poly.size(); ++i)
    {
        glm::vec2 a = poly[i].p, b = poly[(i + 1) % poly.size()].p;
        // A level edge has no single crossing and would divide by zero below. An edge that just
        // touches the ray with one end still counts.
        if (a.y == b.y || std::min(a.y, b.y) > m.y || std::max(a.y, b.y) < m.y)
            continue;
        float x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= m.x && x < bestX)
        {
            bestX = x;
            edge = i;
        }
    }
    if (edge == poly.size())
        return; // the hole lies outside: leave it out
    // Of the edge's two ends, the one further right is the first candidate for the bridge.
    std::size_t pi = poly[edge].p.x > poly[(edge + 1) % poly.size()].p.x ? edge : (edge + 1) % poly.size();
    glm::vec2 hit{bestX, m.y};
    // A reflex point inside the triangle (m, hit, p) would block the bridge: take the one at
    // the smallest angle from the ray instead.
    glm::vec2 p = poly[pi].p;
    float bestAngle = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < poly.size(); ++i)
    {
        if (i == pi)
            continue;
        glm::vec2 q = poly[i].p;
        glm::vec2 prev = poly[(i + poly.size() - 1) % poly.size()].p, next = poly[(i + 1) % poly.size()].p;
        bool reflex = Cross(prev, q, next) <= 0;
        if (!reflex)
            continue;
        // Since p can lie above or below the ray, one of the two orders is counter-clockwise, and
        // both are tried. With p level with the hit the triangle is flat and nothing can lie in
        // it.
        bool inside = hit.y == p.y ? false : (InTriangle(q, m, hit, p) || InTriangle(q, m, p, hit));
        if (!inside)
            continue;
        float angle = std::atan2(std::abs(q.y - m.y), q.x - m.x);
        if (angle < bestAngle)
        {
            bestAngle = angle;
            pi = i;
        }
    }
    std::vector<Point> merged;
    merged.reserve(poly.size() + hole.size() + 2);
    for (std::size_t i = 0; i <= pi; ++i)
        merged.push_back(poly[i]);
    // The hole is walked once round from its rightmost point and back to it, hence `<=`. That
    // point and poly[pi] now both occur twice, as the two sides of the bridge: 4 outer points and
    // a hole of 4 make 10.
    for (std::size_t k = 0; k <= hole.size(); ++k)
        merged.push_back(hole[(mi + k) % hole.size()]);
    merged.push_back(poly[pi]);
    for (std::size_t i = pi + 1; i < poly.size(); ++i)
        merged.push_back(poly[i]);
    poly.swap(merged);
}
} // namespace

std::vector<glm::vec2> Outline::Rectangle(glm::vec2 min, glm::vec2 max)
{
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

std::vector<glm::vec2> Outline::Circle(glm::vec2 center, float radius, int segments)
{
    std::vector<glm::vec2> out;
    for (int i = 0; i < segments; ++i)
    {
        // The angle grows from 0, so the points run counter-clockwise: 4 segments give right, top,
        // left, bottom. The first point is not repeated at the end.
        float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(center + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

std::vector<glm::vec2> Outline::RoundedRectangle(glm::vec2 min, glm::vec2 max, float radius,
                                                 int cornerSegments)
{
    // At most half the shorter side, so the corner arcs cannot overlap: a 4 by 2 rectangle limits
    // the radius to 1.
    radius = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    std::vector<glm::vec2> out;
    glm::vec2 centers[4] = {{max.x - radius, min.y + radius},
                            {max.x - radius, max.y - radius},
                            {min.x + radius, max.y - radius},
                            {min.x + radius, min.y + radius}};
    for (int c = 0; c < 4; ++c)
        for (int s = 0; s <= cornerSegments; ++s)
        {
            // Corner c sweeps the quarter turn from (c - 1) * 90 degrees: corner 0, bottom right,
            // goes from -90 to 0. Both ends are included, so 3 segments give 4 points a corner and
            // 16 in all. `cornerSegments` divides here and must be at least 1.
            float a =
                (static_cast<float>(c) - 1 + static_cast<float>(s) / static_cast<float>(cornerSegments)) *
                std::numbers::pi_v<float> * 0.5f;
            out.push_back(centers[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    return out;
}

float SignedArea(const std::vector<glm::vec2>& c)
{
    float a = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
    {
        const glm::vec2& p = c[i];
        const glm::vec2& q = c[(i + 1) % c.size()];
        // The unit square from (0,0) sums to 2, twice its area. An empty contour gives 0.
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

std::vector<std::uint32_t> Triangulate(const Outline& outline)
{
    std::vector<std::uint32_t> result;
    if (outline.outer.size() < 3)
        return result;
    std::vector<Point> poly;
    std::uint32_t next = 0;
    for (const auto& p : outline.outer)
        poly.push_back({p, next++});
    // The indices were given out before this, so reversing changes the order of the points but not
    // the numbers they report.
    if (SignedArea(outline.outer) < 0)
        std::reverse(poly.begin(), poly.end());
    std::vector<std::vector<Point>> holes;
    for (const auto& h : outline.holes)
    {
        std::vector<Point> hole;
        hole.reserve(h.size());
        for (const auto& p : h)
            hole.push_back({p, next++});
        // Too small to be a hole, but its points have already used up their indices, so the holes
        // after it keep the right ones.
        if (hole.size() < 3)
            continue;
        if (SignedArea(h) > 0)
            std::reverse(hole.begin(), hole.end());
        holes.push_back(std::move(hole));
    }
    // Rightmost holes first, so each bridge sees the contour that the earlier ones made.
    std::stable_sort(holes.begin(), holes.end(),
                     [](const auto& a, const auto& b)
                     {
                         auto mx = [](const auto& h) {
                             return std::max_element(h.begin(), h.end(),
                                                     [](auto& p, auto& q) { return p.p.x < q.p.x; })
                                 ->p.x;
                         };
                         return mx(a) > mx(b);
                     });
    for (const auto& h : holes)
        Bridge(poly, h);

    // Ear clipping.
    std::vector<std::size_t> v(poly.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = i;
    // Counts the corners refused in a row. After two rounds without an ear the loop gives up and
    // keeps the triangles found so far.
    std::size_t guard = 0;
    std::size_t i = 0;
    while (v.size() > 3 && guard < v.size() * 2)
    {
        std::size_t n = v.size();
        std::size_t ia = v[(i + n - 1) % n], ib = v[i % n], ic = v[(i + 1) % n];
        glm::vec2 a = poly[ia].p, b = poly[ib].p, c = poly[ic].p;
        // Reflex and flat corners are no ears.
        bool ear = Cross(a, b, c) > 1e-12f;
        if (ear)
            for (std::size_t k = 0; k < n && ear; ++k)
            {
                std::size_t j = v[k];
                if (j == ia || j == ib || j == ic)
                    continue;
                glm::vec2 p = poly[j].p;
                if (p == a || p == b || p == c)
                    continue; // the two ends of a bridge
                if (InTriangle(p, a, b, c))
                    ear = false;
            }
        if (ear)
        {
            result.insert(result.end(), {poly[ia].index, poly[ib].index, poly[ic].index});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i % n));
            guard = 0;
            // Clipping changes the corner before the ear, which may have become an ear itself, so
            // the search steps back to it.
            if (i > 0)
                --i;
        }
        else
        {
            ++i;
            ++guard;
        }
        if (i >= v.size())
            i = 0;
    }
    // The last three corners are an ear without further tests unless they are flat or wound the
    // wrong way.
    if (v.size() == 3 && Cross(poly[v[0]].p, poly[v[1]].p, poly[v[2]].p) > 0)
        result.insert(result.end(), {poly[v[0]].index, poly[v[1]].index, poly[v[2]].index});
    return result;
}

} // namespace engine
