#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{

struct BlendTreeChild
{
    std::shared_ptr<const AnimationClip> clip;
    float threshold = 0;
};

/// Clips blended by a float parameter: between two neighbouring thresholds the weight moves
/// linearly, beyond the ends the end clip plays alone. The clips run in step (the same share of
/// their lengths), so the state's length is the weighted mean of theirs. Thresholds increase.
struct BlendTree1D
{
    std::string parameter;
    std::vector<BlendTreeChild> children;
};

/// A named state of a layer: a clip or a blend tree, played at `speed`, times the float
/// `speedParameter` when one is named. Loops when its clip(s) loop.
class AnimatorState
{
public:
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// Used when `clip` is empty.
    BlendTree1D blendTree;
    float speed = 1;
    std::string speedParameter;
    /// A state with a release state is held only while scripts keep asking for it (a sprint
    /// pose): an update in which no `Play` or `CrossFade` requested it fades to the release
    /// state over `releaseDuration` seconds.
    std::string releaseState;
    float releaseDuration = 0;

    AnimatorState& Speed(float value)
    {
        speed = value;
        return *this;
    }
    AnimatorState& SpeedParameter(std::string parameter)
    {
        speedParameter = std::move(parameter);
        return *this;
    }
    AnimatorState& ReleaseTo(std::string state, float seconds)
    {
        releaseState = std::move(state);
        releaseDuration = seconds;
        return *this;
    }
};

} // namespace engine
