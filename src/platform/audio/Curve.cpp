/*
 * Evaluates breakpoint curves, either at any time with At or sample by sample with Cursor::Next.
 * Both find the pair of points around the time and leave the interpolation to Segment. They rely
 * on the constructor, which leaves at least one point and sorts the points by time.
 */
#include "platform/audio/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine
{

Curve::Curve(std::vector<std::pair<float, float>> points, Shape shape)
    : m_Points(std::move(points)), m_Shape(shape)
{
    if (m_Points.empty())
        m_Points.push_back({0.0f, 0.0f});
    // Stable, so two points at the same time keep their given order and make a jump to the second
    // value.
    std::stable_sort(m_Points.begin(), m_Points.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

Curve Curve::Ramp(float from, float to, float seconds, Shape shape)
{
    return Curve({{0.0f, from}, {std::max(seconds, 1e-6f), to}}, shape);
}

Curve Curve::Scaled(float factor) const
{
    Curve c = *this;
    for (auto& p : c.m_Points)
        p.second *= factor;
    return c;
}

float Curve::Segment(std::size_t i, float seconds) const
{
    const auto& [t0, v0] = m_Points[i];
    const auto& [t1, v1] = m_Points[i + 1];
    float u = t1 > t0 ? std::clamp((seconds - t0) / (t1 - t0), 0.0f, 1.0f) : 1.0f;
    // Halfway from 100 to 400 this gives 200, where the straight line gives 250.
    if (m_Shape == Shape::Exponential && v0 * v1 > 0)
        return v0 * std::pow(v1 / v0, u);
    return v0 + (v1 - v0) * u;
}

float Curve::At(float seconds) const
{
    if (m_Points.size() == 1 || seconds <= m_Points.front().first)
        return m_Points.front().second;
    if (seconds >= m_Points.back().first)
        return m_Points.back().second;
    auto it = std::upper_bound(m_Points.begin(), m_Points.end(), seconds,
                               [](float t, auto& p) { return t < p.first; });
    return Segment(static_cast<std::size_t>(it - m_Points.begin()) - 1, seconds);
}

float Curve::Cursor::Next()
{
    const auto& points = m_Curve.m_Points;
    // Multiplied from the sample count, not summed step by step, so rounding errors do not build
    // up.
    float t = static_cast<float>(m_Sample++) * m_Step;
    if (points.size() == 1 || t <= points.front().first)
        return points.front().second;
    while (m_Segment + 1 < points.size() && t >= points[m_Segment + 1].first)
        ++m_Segment;
    if (m_Segment + 1 >= points.size())
        return points.back().second;
    return m_Curve.Segment(m_Segment, t);
}

} // namespace engine
