#pragma once

#include "platform/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class AnimatorController;
struct ModelPart;
} // namespace engine

/// Writes a clip of a held weapon's view model: tracks are given as offsets from a part's rest
/// pose, by the part's path below the view's "Pivot" ("" for the pivot itself), and eased
/// between keys.
class ClipMaker
{
public:
    using Keys = std::vector<std::pair<float, float>>;

    ClipMaker(std::string name, float length, bool looping, const engine::ModelPart& pivot);

    /// Position offsets in metres on axis 'x', 'y' or 'z'.
    ClipMaker& Move(const std::string& part, char axis, const Keys& keys);
    /// Euler offsets in degrees.
    ClipMaker& Turn(const std::string& part, char axis, const Keys& keys);
    ClipMaker& Event(float time, std::string name);
    /// Scales every key and event time (a faster form of the same motion).
    ClipMaker& TimeScale(float factor)
    {
        m_TimeScale = factor;
        return *this;
    }

    std::shared_ptr<engine::AnimationClip> Finish() { return m_Clip; }

private:
    ClipMaker& Track(const std::string& part, const char* channel, char axis, float rest, const Keys& keys);
    const engine::ModelPart& Part(const std::string& path) const;

    std::shared_ptr<engine::AnimationClip> m_Clip;
    const engine::ModelPart& m_Pivot;
    float m_TimeScale = 1;
};

/// The animator of an item brought up for one use (medikit, grenade, carried turret): "Idle",
/// held out of view, and "Draw", the whole use at the speed of the float "UsingSpeed", which
/// returns to "Idle" when it ends.
std::shared_ptr<engine::AnimatorController> OneUseController(const std::string& name,
                                                             std::shared_ptr<engine::AnimationClip> idle,
                                                             std::shared_ptr<engine::AnimationClip> use);
