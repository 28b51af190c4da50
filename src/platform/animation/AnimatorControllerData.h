#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorLayer.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/TransformProperty.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

/// A controller with every name resolved to an index, as the animator reads it each frame.
/// Made by `AnimatorController::Build`; all indices are into the vectors of this structure.
struct AnimatorControllerData
{
    struct Clip
    {
        const AnimationClip* clip = nullptr;
        double length = 1;
        bool looping = false;
        /// Per curve, the index of its property.
        std::vector<int> curveProperty;
        /// Per event, the index of its name and its place as a share of the clip's length.
        std::vector<int> eventName;
        std::vector<double> eventPosition;
    };

    struct Condition
    {
        int parameter = -1;
        AnimatorParameterType type = AnimatorParameterType::Float;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };

    struct Transition
    {
        int from = -1; // -1: any state
        int to = -1;
        std::vector<Condition> conditions;
        bool hasTrigger = false;
        bool hasExitTime = false;
        float exitTime = 0;
        float duration = 0;
        bool canInterrupt = false;
    };

    struct BlendChild
    {
        int clip = -1;
        float threshold = 0;
    };

    struct State
    {
        std::string name;
        int clip = -1;           // -1: a blend tree
        int blendParameter = -1; // float parameter of the blend tree
        std::vector<BlendChild> children;
        bool looping = false;
        float speed = 1;
        int speedParameter = -1;
        int releaseState = -1;
        float releaseDuration = 0;
        /// Transitions out of this state, in the order content added them.
        std::vector<int> transitions;
    };

    struct Layer
    {
        std::string name;
        float defaultWeight = 1;
        LayerBlending blending = LayerBlending::Override;
        int entryState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
        std::vector<int> anyStateTransitions;
    };

    struct Property
    {
        std::string name;
        std::optional<TransformProperty> transform;
    };

    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
    std::vector<Clip> clips;
    std::vector<Property> properties;
    std::vector<std::string> eventNames;
};

} // namespace engine
