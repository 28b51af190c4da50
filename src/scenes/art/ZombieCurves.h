#pragma once

#include "platform/animation/AnimationClip.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <utility>

/// The pen that the zombie clips are written with. Joints are named as in
/// `ZombieAnimations::PathOf`; channels "x", "y", "z" turn the joint and "px", "py", "pz" move
/// it; the values are the joint's local angles (degrees) and position (metres), not offsets.
namespace zombie_curves
{
using Keys = std::initializer_list<std::pair<float, float>>;

/// Eased keys of one channel at the given times.
void Track(engine::AnimationClip& clip, const std::string& joint, const std::string& channel, Keys keys);

/// A looping channel sampled from a function of the phase (0..1), `samples` keys a pass; the
/// last key repeats the first, so the loop closes. Smooth keys are flat at the seam: where the
/// function is steep there, sample it densely and linearly.
void Cycle(engine::AnimationClip& clip, const std::string& joint, const std::string& channel, int samples,
           const std::function<float(float)>& f,
           engine::Interpolation interpolation = engine::Interpolation::Smooth);

inline float Wave(float phase, float shift = 0)
{
    return std::sin(2 * std::numbers::pi_v<float> * (phase + shift));
}
} // namespace zombie_curves
