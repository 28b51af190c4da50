/*
 * Turns a list of keys into a float for any time. The constructor checks the keys and works out a
 * slope for each; Evaluate finds the span around the time and blends its two keys, straight or by
 * a cubic that uses those slopes.
 */
#include "platform/animation/AnimationCurve.h"

#include "platform/core/Errors.h"

#include <algorithm>

namespace engine
{

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys))
{
    if (m_Keys.empty())
        throw Exception("An animation curve needs at least one key.");
    for (std::size_t i = 1; i < m_Keys.size(); ++i)
        if (!(m_Keys[i].time > m_Keys[i - 1].time))
            throw Exception("The keys of an animation curve must come in strictly increasing time.");
    const std::size_t n = m_Keys.size();
    // The end keys keep slope 0. For keys (0, 0), (1, 2), (2, 6) the middle slope is (6 - 0) / (2
    // - 0) = 3; strictly increasing times keep the divisor above 0.
    m_Slopes.assign(n, 0.0f);
    for (std::size_t i = 1; i + 1 < n; ++i)
        m_Slopes[i] = (m_Keys[i + 1].value - m_Keys[i - 1].value) / (m_Keys[i + 1].time - m_Keys[i - 1].time);
}

AnimationCurve AnimationCurve::Constant(float value)
{
    return AnimationCurve({{0, value}});
}

AnimationCurve AnimationCurve::Ramp(float t0, float v0, float t1, float v1, Interpolation interpolation)
{
    return AnimationCurve({{t0, v0, interpolation}, {t1, v1, interpolation}});
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_Keys.empty())
        return 0;
    if (time <= m_Keys.front().time)
        return m_Keys.front().value;
    if (time >= m_Keys.back().time)
        return m_Keys.back().value;
    // The first key after `time`; the span starts one before it.
    auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // Both i and i + 1 exist, as the time lies strictly between the first and the last key here.
    const std::size_t i = static_cast<std::size_t>(next - m_Keys.begin()) - 1;
    const Keyframe& a = m_Keys[i];
    const Keyframe& b = m_Keys[i + 1];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    if (a.interpolation == Interpolation::Linear)
        return a.value + (b.value - a.value) * s;
    // Cubic Hermite with the keys' slopes.
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Slopes are per second while s runs from 0 to 1, hence the factor span. From (0, 0) to (2,
    // 10) with flat ends, time 0.5 gives s = 0.25, h01 = 0.15625 and the value 1.5625, where a
    // linear span gives 2.5.
    return h00 * a.value + h10 * span * m_Slopes[i] + h01 * b.value + h11 * span * m_Slopes[i + 1];
}

} // namespace engine
