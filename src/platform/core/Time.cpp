/*
 * Holds the clocks in one global state that BeginFrame moves forward once per frame; between those
 * calls the readings stay fixed, so code within a frame sees the same time.
 */
#include "platform/core/Time.h"

namespace engine
{
namespace
{
struct TimeState
{
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double gameTime = 0;
    double realTime = 0;
    std::int64_t frames = 0;
    bool inPhysics = false;
};
TimeState g_Time;
} // namespace

// Gives the fixed step, untouched by the time scale, between BeginPhysicsStep and EndPhysicsStep.
float Time::DeltaTime()
{
    return g_Time.inPhysics ? FixedDeltaTime() : g_Time.delta;
}
float Time::UnscaledDeltaTime()
{
    return g_Time.unscaledDelta;
}
float Time::TimeScale()
{
    return g_Time.scale;
}
void Time::SetTimeScale(float scale)
{
    // Negative scales become 0, so a scale cannot make game time run backwards. A new scale shows
    // in DeltaTime from the next BeginFrame on.
    g_Time.scale = scale < 0 ? 0 : scale;
}
double Time::GameTime()
{
    return g_Time.gameTime;
}
double Time::RealTimeSinceStartup()
{
    return g_Time.realTime;
}
std::int64_t Time::FrameCount()
{
    return g_Time.frames;
}

void Time::BeginFrame(float realDelta, double realNow)
{
    g_Time.unscaledDelta = realDelta;
    // The delta must be set before it is added to game time: a real delta of 0.02 at scale 0.5
    // advances game time by 0.01.
    g_Time.delta = realDelta * g_Time.scale;
    g_Time.gameTime += g_Time.delta;
    g_Time.realTime = realNow;
    ++g_Time.frames;
}
void Time::BeginPhysicsStep()
{
    g_Time.inPhysics = true;
}
void Time::EndPhysicsStep()
{
    g_Time.inPhysics = false;
}
void Time::AdvancePhysicsTime() {}
void Time::Reset()
{
    // Also puts the time scale back to 1 and the frame count to 0.
    g_Time = TimeState{};
}

} // namespace engine
