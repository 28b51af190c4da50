#pragma once

namespace engine
{

class Animator;

/// Runs the animators of the running engine in its animation phase, in the order in which
/// they were enabled. Hooks itself into the engine when the first animator is enabled; its
/// list is cleared when the engine shuts down.
class AnimatorSystem
{
public:
    /// The phase step: updates every running animator, each as its own dispatched call.
    static void UpdateAll();

private:
    friend class Animator;
    static void Add(Animator& animator);
    static void Remove(Animator& animator);
};

} // namespace engine
