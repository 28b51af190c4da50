#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine
{

class Component;
struct RoutineState;

/// What a suspended routine waits for.
struct RoutineWait
{
    enum class Kind
    {
        None,
        NextFrame,
        GameSeconds,
        RealSeconds,
        Until,
        Child
    };
    Kind kind = Kind::None;
    double until = 0;
    std::function<bool()> condition;
    /// The frame in which the wait began; no wait ends in that same frame.
    std::int64_t frame = 0;
};

/// A resumable routine: a C++20 coroutine stepped by the engine once per frame. Its first step
/// runs at once when it is started. It can wait for game seconds, real seconds, one frame, a
/// condition, or another routine (`co_await CoOther()`), which then runs its first step at once
/// and resumes this one in the step in which it ends.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        RoutineWait wait;
        RoutineState* root = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter
        {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept
            {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine() = default;
    explicit Routine(Handle h) : m_Handle(h) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Destroy();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    Handle Release() { return std::exchange(m_Handle, {}); }

    // Awaiting another routine from inside a routine.
    bool await_ready() const noexcept { return !m_Handle || m_Handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume()
    {
        if (m_Handle && m_Handle.promise().exception)
            std::rethrow_exception(m_Handle.promise().exception);
    }

private:
    void Destroy()
    {
        if (m_Handle)
            m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

/// Awaitable waits, used as `co_await Seconds(1)`.
struct WaitAwaiter
{
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

/// Waits that many seconds of game time (stands still while the time scale is 0).
WaitAwaiter Seconds(double seconds);
/// Waits that many real seconds.
WaitAwaiter RealSeconds(double seconds);
/// Waits for the next frame.
WaitAwaiter NextFrame();
/// Checks the condition once per frame, starting with the next one, until it holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);

/// Refers to a started routine, to stop it or ask whether it still runs.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : m_State(std::move(state)) {}
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    std::weak_ptr<RoutineState> m_State;
};

/// One started routine and its owner, kept by the scheduler.
struct RoutineState
{
    Routine::Handle top;
    Routine::promise_type* leaf = nullptr;
    const Component* owner = nullptr;
    std::weak_ptr<void> ownerToken;
    bool hasOwner = false;
    bool running = false;
    bool stopped = false;
    bool finished = false;
    ~RoutineState();
};

} // namespace engine
