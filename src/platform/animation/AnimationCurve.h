#pragma once

#include <vector>

namespace engine
{

/// How a curve moves from one key to the next.
enum class Interpolation
{
    Linear,
    /// A cubic through the keys: each inner key's slope points from its left neighbour to its
    /// right one, the first and last keys are flat, so two smooth keys ease in and out.
    Smooth,
};

/// One key of a curve; `interpolation` governs the span that leaves it.
struct Keyframe
{
    float time = 0;
    float value = 0;
    Interpolation interpolation = Interpolation::Linear;
};

/// A float over time given by keys. Before the first key it holds the first value, after the
/// last key the last one. Keys must come in strictly increasing time.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A curve that holds `value` at all times.
    static AnimationCurve Constant(float value);
    /// From (t0, v0) to (t1, v1), straight or eased.
    static AnimationCurve Ramp(float t0, float v0, float t1, float v1,
                               Interpolation interpolation = Interpolation::Linear);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_Keys; }

private:
    std::vector<Keyframe> m_Keys;
    std::vector<float> m_Slopes; // per key, used by smooth spans
};

} // namespace engine
