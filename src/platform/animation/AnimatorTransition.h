#pragma once

#include "platform/animation/AnimatorParameter.h"

#include <string>
#include <vector>

namespace engine
{

/// A way from one state (or from any state) to another, taken when all its conditions hold
/// and, with an exit time, once the source has played that far. Built by content code:
///
///     layer.AddTransition("Fire", "Idle").ExitTime(1).Duration(0.1f);
///     layer.AddAnyStateTransition("Hit").If("Hit").Duration(0.05f).CanInterrupt();
class AnimatorTransition
{
public:
    /// Empty for a transition from any state.
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    /// In passes of the source state: 1 is its end. Below 1 on a looping source it is checked
    /// at that point of every pass; otherwise it is taken at that point or any time after.
    float exitTime = 0;
    /// Cross-fade length in seconds of animator time.
    float duration = 0;
    /// Whether it may be taken while the layer is still cross-fading; otherwise it waits for
    /// the fade to end.
    bool canInterrupt = false;

    AnimatorTransition& If(std::string parameter)
    {
        return Add(std::move(parameter), AnimatorConditionMode::If, 0);
    }
    AnimatorTransition& IfNot(std::string parameter)
    {
        return Add(std::move(parameter), AnimatorConditionMode::IfNot, 0);
    }
    AnimatorTransition& Greater(std::string parameter, float threshold)
    {
        return Add(std::move(parameter), AnimatorConditionMode::Greater, threshold);
    }
    AnimatorTransition& Less(std::string parameter, float threshold)
    {
        return Add(std::move(parameter), AnimatorConditionMode::Less, threshold);
    }
    AnimatorTransition& Equals(std::string parameter, int value)
    {
        return Add(std::move(parameter), AnimatorConditionMode::Equals, static_cast<float>(value));
    }
    AnimatorTransition& NotEqual(std::string parameter, int value)
    {
        return Add(std::move(parameter), AnimatorConditionMode::NotEqual, static_cast<float>(value));
    }
    AnimatorTransition& ExitTime(float normalizedTime)
    {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Duration(float seconds)
    {
        duration = seconds;
        return *this;
    }
    AnimatorTransition& CanInterrupt(bool value = true)
    {
        canInterrupt = value;
        return *this;
    }

private:
    AnimatorTransition& Add(std::string parameter, AnimatorConditionMode mode, float threshold)
    {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
};

} // namespace engine
