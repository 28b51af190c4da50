/*
 * Builds a two-state animation controller whose constant clips hold one float at either end of a
 * fade, then hands it to an animator. The blend between the clips makes the values in between, so
 * no curve describes the fade itself. One name serves as trigger, state and transition condition
 * alike, and the three must stay equal.
 */
#include "platform/animation/FadeController.h"

#include "platform/animation/Animator.h"

namespace engine
{

std::shared_ptr<const AnimatorController> MakeFadeController(const FadeMachine& machine)
{
    // The curve is constant, so the clip's length of one second has no effect on the value held.
    auto hold = [&](const std::string& name, float value)
    {
        auto clip = std::make_shared<AnimationClip>(name, 1.0f, true);
        clip->AddCurve(machine.property, AnimationCurve::Constant(value));
        return clip;
    };
    auto controller = std::make_shared<AnimatorController>("Fade");
    controller->AddTrigger(machine.inName);
    controller->AddTrigger(machine.outName);
    auto& layer = controller->AddLayer("Base");
    layer.AddState(machine.inName, hold(machine.inName, machine.inValue));
    layer.AddState(machine.outName, hold(machine.outName, machine.outValue));
    layer.Entry(machine.startIn ? machine.inName : machine.outName);
    // The cross-fade itself is the fade.
    for (const std::string* name : {&machine.inName, &machine.outName})
        layer.AddAnyStateTransition(*name).If(*name).Duration(machine.seconds).CanInterrupt();
    controller->Build();
    return controller;
}

void AttachFade(Animator& animator, std::function<void(float)> setter, const FadeMachine& machine)
{
    animator.SetController(MakeFadeController(machine));
    // The bound starting value matches the entry state chosen in MakeFadeController: with the
    // defaults, both are FadeOut and 0.
    animator.BindFloat(machine.property, std::move(setter),
                       machine.startIn ? machine.inValue : machine.outValue);
}

} // namespace engine
