#pragma once

#include <string>

namespace engine
{

enum class AnimatorParameterType
{
    Float,
    Int,
    Bool,
    /// A bool that the transition which uses it sets back to false.
    Trigger,
};

/// A named input of a state machine with its default, the value it has at start and after
/// `Animator::Rebind`.
struct AnimatorParameter
{
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode
{
    /// A trigger is set, or a bool is true.
    If,
    /// A bool is false.
    IfNot,
    /// A float or int is above the threshold.
    Greater,
    /// A float or int is below the threshold.
    Less,
    /// An int equals the threshold.
    Equals,
    /// An int differs from the threshold.
    NotEqual,
};

struct AnimatorCondition
{
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

} // namespace engine
