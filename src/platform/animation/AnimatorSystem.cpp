/*
 * Keeps the list of enabled animators and ticks them once per animation phase. `Add` and `Remove`
 * may run while `UpdateAll` walks the list, so removal only blanks a slot and the walk closes the
 * gaps at its end.
 */
#include "platform/animation/AnimatorSystem.h"

#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/StaticReset.h"

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{
struct SystemState
{
    std::vector<Animator*> animators; // null where one left during an update
    bool stepAdded = false;
    bool hasGaps = false;
};
SystemState g_System;
// Replaces the whole state, including `stepAdded`, so the next `Add` hooks the step in again.
const bool g_Registered = StaticReset::Register([] { g_System = SystemState{}; });
} // namespace

void AnimatorSystem::Add(Animator& animator)
{
    // Without an engine the flag stays false, and a later `Add` tries again.
    if (!g_System.stepAdded && Engine::Exists())
    {
        Engine::Current().AddPhaseStep(FramePhase::Animation, &AnimatorSystem::UpdateAll);
        g_System.stepAdded = true;
    }
    auto& list = g_System.animators;
    if (std::find(list.begin(), list.end(), &animator) == list.end())
        list.push_back(&animator);
}

// Erasing here would shift the later animators during a walk and make it skip one. An animator
// that is not listed is ignored.
void AnimatorSystem::Remove(Animator& animator)
{
    auto& list = g_System.animators;
    auto it = std::find(list.begin(), list.end(), &animator);
    if (it == list.end())
        return;
    *it = nullptr;
    g_System.hasGaps = true;
}

void AnimatorSystem::UpdateAll()
{
    Engine& engine = Engine::Current();
    auto& list = g_System.animators;
    // Animators enabled during the walk start in the next frame.
    const std::size_t count = list.size();
    // Walks by index, since an `Add` during a tick can reallocate the vector and invalidate
    // iterators.
    for (std::size_t i = 0; i < count; ++i)
    {
        Animator* animator = list[i];
        if (animator && animator->ShouldUpdate())
            engine.Dispatch(animator, "animation", [animator] { animator->Tick(); });
    }
    if (g_System.hasGaps)
    {
        std::erase(list, nullptr);
        g_System.hasGaps = false;
    }
}

} // namespace engine
