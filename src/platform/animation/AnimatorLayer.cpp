/*
 * Fills one layer's states and transitions and returns a reference to each new entry, so that the
 * caller can chain further settings. Names are stored unchecked, so a transition may be added
 * before the states it names; `AnimatorController::Build` resolves them.
 */
#include "platform/animation/AnimatorLayer.h"

namespace engine
{

AnimatorState& AnimatorLayer::AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip)
{
    // Copies the name before it is moved from below. An entry set earlier through `Entry` is kept.
    if (entryState.empty())
        entryState = stateName;
    auto& state = states.emplace_back();
    state.name = std::move(stateName);
    state.clip = std::move(clip);
    return state;
}

AnimatorState& AnimatorLayer::AddBlendTree(std::string stateName, std::string parameter,
                                           std::vector<BlendTreeChild> children)
{
    // The null clip is what makes the controller's build use the blend tree.
    auto& state = AddState(std::move(stateName), nullptr);
    state.blendTree.parameter = std::move(parameter);
    state.blendTree.children = std::move(children);
    return state;
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to)
{
    auto& t = transitions.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string to)
{
    return AddTransition({}, std::move(to));
}

} // namespace engine
