/*
 * Keeps the renderer's global settings in one file-local struct that the getters read, the setters
 * write and Reset replaces.
 */
#include "platform/render/RenderSettings.h"

#include "platform/core/StaticReset.h"

#include <algorithm>

namespace engine
{
namespace
{
// The initialisers are also the defaults that Reset restores, so a new field needs nothing more
// than its initialiser here.
struct State
{
    int quality = 4;
    int vsync = 1;
    float fogDensity = 0.03f;
    bool fog = true;
};
State g_State;
const bool g_Registered = StaticReset::Register(&RenderSettings::Reset);
} // namespace

int RenderSettings::QualityLevel()
{
    return g_State.quality;
}
void RenderSettings::SetQualityLevel(int level)
{
    // Levels outside the range go to the nearest end: -1 is stored as 0 and 9 as 4.
    g_State.quality = std::clamp(level, 0, 4);
}
int RenderSettings::VSyncCount()
{
    return g_State.vsync;
}
void RenderSettings::SetVSyncCount(int count)
{
    g_State.vsync = count;
}
float RenderSettings::FogDensity()
{
    return g_State.fogDensity;
}
void RenderSettings::SetFogDensity(float density)
{
    g_State.fogDensity = density;
}
bool RenderSettings::FogEnabled()
{
    return g_State.fog;
}
void RenderSettings::SetFogEnabled(bool enabled)
{
    g_State.fog = enabled;
}
void RenderSettings::Reset()
{
    g_State = State{};
}

} // namespace engine
