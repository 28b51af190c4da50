/*
 * Builds a clip piece by piece and refuses bad content with an exception at build time, such as a
 * property animated twice or an event outside the clip. Both adders return the clip for chaining.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine
{

AnimationClip::AnimationClip(std::string name, float length, bool looping)
    : m_Name(std::move(name)), m_Length(length), m_Looping(looping)
{
    // Written as a negation so that NaN is refused too.
    if (!(m_Length > 0))
        throw Exception(fmt::format("The clip '{}' needs a length above 0, not {}.", m_Name, m_Length));
}

AnimationClip& AnimationClip::AddCurve(std::string property, AnimationCurve curve)
{
    for (auto& c : m_Curves)
        if (c.property == property)
            throw Exception(fmt::format("The clip '{}' animates '{}' twice.", m_Name, property));
    m_Curves.push_back({std::move(property), std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event)
{
    if (event.time < 0 || event.time > m_Length)
        throw Exception(fmt::format("The event '{}' at {} s lies outside the clip '{}' of {} s.", event.name,
                                    event.time, m_Name, m_Length));
    // upper_bound lands after equal times: with events at 0.2 and 0.5, a new one at 0.5 goes last.
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_Events.insert(at, std::move(event));
    return *this;
}

} // namespace engine
