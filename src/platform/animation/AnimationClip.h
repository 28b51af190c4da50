#pragma once

#include "platform/animation/AnimationCurve.h"

#include <string>
#include <vector>

namespace engine
{

/// A named moment of a clip that calls the handlers of that name registered on the animator,
/// with an optional argument of each kind.
struct AnimationEvent
{
    float time = 0;
    std::string name;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

/// A curve bound to a named property of the animated object: a float that content code binds
/// on the animator ("alpha"), or a transform channel of the object or of a child found by path
/// ("localEulerAngles.x", "Slide/localPosition.z", "Arm/Hand/localScale").
struct AnimationCurveBinding
{
    std::string property;
    AnimationCurve curve;
};

/// A timed stretch of animation: curves over [0, length] and events at moments in it. A looping
/// clip starts again at its end; a one-shot one holds its last pose. Built by content code and
/// shared by every controller that uses it; not changed once an animator plays it.
class AnimationClip
{
public:
    AnimationClip(std::string name, float length, bool looping);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    bool Looping() const { return m_Looping; }

    AnimationClip& AddCurve(std::string property, AnimationCurve curve);
    AnimationClip& AddCurve(std::string property, std::vector<Keyframe> keys)
    {
        return AddCurve(std::move(property), AnimationCurve(std::move(keys)));
    }
    /// An event at `time` in [0, length]; events keep their time order, ties their order of
    /// addition.
    AnimationClip& AddEvent(AnimationEvent event);
    AnimationClip& AddEvent(float time, std::string name)
    {
        return AddEvent(AnimationEvent{time, std::move(name)});
    }

    const std::vector<AnimationCurveBinding>& Curves() const { return m_Curves; }
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

private:
    std::string m_Name;
    float m_Length;
    bool m_Looping;
    std::vector<AnimationCurveBinding> m_Curves;
    std::vector<AnimationEvent> m_Events;
};

} // namespace engine
