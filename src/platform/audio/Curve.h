#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine
{

/// A value over time in seconds: a constant, or breakpoints joined by straight or exponential
/// segments. Before the first point it holds the first value, after the last the last.
/// Exponential segments need two values of one sign; others are joined straight.
class Curve
{
public:
    enum class Shape
    {
        Linear,
        Exponential
    };

    Curve(float constant = 0) : m_Points{{0.0f, constant}} {}
    Curve(std::vector<std::pair<float, float>> points, Shape shape);
    static Curve Ramp(float from, float to, float seconds, Shape shape);

    float At(float seconds) const;
    bool IsConstant() const { return m_Points.size() == 1; }
    /// Every value times `factor` (a pitch envelope given as ratios of a note).
    Curve Scaled(float factor) const;
    float Last() const { return m_Points.back().second; }

    /// Walks a curve forwards sample by sample without searching it again.
    class Cursor
    {
    public:
        Cursor(const Curve& curve, int rate) : m_Curve(curve), m_Step(1.0f / static_cast<float>(rate)) {}
        /// The value at the next sample.
        float Next();

    private:
        const Curve& m_Curve;
        float m_Step;
        std::size_t m_Sample = 0;
        std::size_t m_Segment = 0;
    };

private:
    float Segment(std::size_t i, float seconds) const;
    std::vector<std::pair<float, float>> m_Points;
    Shape m_Shape = Shape::Linear;
};

} // namespace engine
