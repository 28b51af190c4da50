#pragma once

#include <cstdint>

namespace engine
{

/// Game time and real time, as the current step sees them. Game time follows the time scale:
/// it stands still at scale 0. During a physics step `DeltaTime` is the fixed step.
class Time
{
public:
    /// Seconds of game time covered by the current frame or physics step.
    static float DeltaTime();
    /// Real seconds of the current frame, ignoring the time scale.
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// Seconds of game time since the engine started.
    static double GameTime();
    /// Real seconds since the application started.
    static double RealTimeSinceStartup();
    static float FixedDeltaTime() { return 0.02f; }
    static std::int64_t FrameCount();

    // Driven by the engine.
    static void BeginFrame(float realDelta, double realNow);
    static void BeginPhysicsStep();
    static void EndPhysicsStep();
    static void AdvancePhysicsTime();
    static void Reset();
};

} // namespace engine
