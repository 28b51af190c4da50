/*
 * Links waiting coroutines to the state that steps them. Each wait is stored in the promise of the
 * coroutine that suspends, and the root's leaf pointer is moved to the innermost one, so the
 * scheduler can find the wait that counts without walking the chain. Deadlines are absolute clock
 * values, fixed when the wait is created.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace engine
{

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept
{
    auto& child = m_Handle.promise();
    child.root = parent.promise().root;
    // The child's final suspend resumes this handle, which is how control returns to the parent.
    child.continuation = parent;
    parent.promise().wait = {RoutineWait::Kind::Child, 0, {}, Time::FrameCount()};
    if (child.root)
        child.root->leaf = &child;
    return m_Handle; // the child's first step runs at once
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept
{
    h.promise().wait = std::move(wait);
    // Must follow the move, which overwrites the whole wait; the functions below leave the frame
    // at 0.
    h.promise().wait.frame = Time::FrameCount();
    if (h.promise().root)
        h.promise().root->leaf = &h.promise();
}

WaitAwaiter Seconds(double seconds)
{
    // At game time 10, Seconds(1.5) stores 11.5. The clock moves only in BeginFrame, so waits
    // created in one frame share the same starting point.
    return {{RoutineWait::Kind::GameSeconds, Time::GameTime() + seconds, {}}};
}

WaitAwaiter RealSeconds(double seconds)
{
    return {{RoutineWait::Kind::RealSeconds, Time::RealTimeSinceStartup() + seconds, {}}};
}

WaitAwaiter NextFrame()
{
    return {{RoutineWait::Kind::NextFrame, 0, {}}};
}

WaitAwaiter WaitUntil(std::function<bool()> condition)
{
    return {{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

bool RoutineHandle::IsRunning() const
{
    // The weak pointer is empty once the state has been dropped, which counts as not running.
    auto state = m_State.lock();
    return state && !state->finished && !state->stopped;
}

void RoutineHandle::Stop()
{
    // Only sets a flag and leaves the frame alone, so a routine can stop itself in the middle of
    // its own step.
    if (auto state = m_State.lock())
        state->stopped = true;
}

RoutineState::~RoutineState()
{
    // Destroying the outermost frame is enough: an awaited child Routine lives in its parent's
    // frame and is destroyed with it.
    if (top)
        top.destroy();
}

} // namespace engine
