#pragma once

#include <functional>

namespace engine
{

/// Static state of the game that must not outlive the engine: each holder registers a reset
/// once, and the engine calls them all when it shuts down, so a process (a test, a tool that
/// restarts the game) can start the game again from scratch.
class StaticReset
{
public:
    /// Registers `reset`; returns true so that it can initialise a static flag.
    static bool Register(std::function<void()> reset);
    static void RunAll();
};

} // namespace engine
