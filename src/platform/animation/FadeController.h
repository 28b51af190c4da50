#pragma once

#include "platform/animation/AnimatorController.h"

#include <functional>
#include <memory>
#include <string>

namespace engine
{

class Animator;

/// The machine of a fade overlay: two looping states that hold one float (an opacity) at its
/// two ends, each entered from any state by the trigger of its own name over `seconds`. A
/// trigger for the state that already holds changes nothing; one that comes mid-fade turns
/// the fade round from where it is.
struct FadeMachine
{
    std::string property = "alpha";
    float seconds = 1;
    /// To covered.
    std::string inName = "FadeIn";
    float inValue = 1;
    /// To clear.
    std::string outName = "FadeOut";
    float outValue = 0;
    /// Whether the overlay starts covered.
    bool startIn = false;
};

std::shared_ptr<const AnimatorController> MakeFadeController(const FadeMachine& machine = {});

/// Gives `animator` a fade machine and binds its property to `setter`, in one line of content:
///
///     AttachFade(overlay.AddComponent<Animator>(), [&image](float a) { image.color.a = a; });
void AttachFade(Animator& animator, std::function<void(float)> setter, const FadeMachine& machine = {});

} // namespace engine
