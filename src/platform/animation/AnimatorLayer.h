#pragma once

#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"

#include <deque>
#include <memory>
#include <string>

namespace engine
{

enum class LayerBlending
{
    /// Replaces what the layers below give, by the layer's weight.
    Override,
    /// Adds its difference from the rest pose, scaled by the layer's weight.
    Additive,
};

/// One layer of a controller: states, transitions and the entry state (the first state added
/// unless `Entry` names another). References returned by the builders stay valid.
class AnimatorLayer
{
public:
    AnimatorLayer(std::string name, float weight, LayerBlending blending)
        : name(std::move(name)), defaultWeight(weight), blending(blending)
    {
    }

    std::string name;
    float defaultWeight;
    LayerBlending blending;
    std::string entryState;
    std::deque<AnimatorState> states;
    std::deque<AnimatorTransition> transitions;

    AnimatorState& AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip);
    AnimatorState& AddBlendTree(std::string stateName, std::string parameter,
                                std::vector<BlendTreeChild> children);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    AnimatorLayer& Entry(std::string stateName)
    {
        entryState = std::move(stateName);
        return *this;
    }
};

} // namespace engine
