#pragma once

namespace engine
{

/// The renderer's global switches: the quality level (0 lowest to 4 highest), vertical sync
/// and the scene's fog. The renderer reads them every frame.
class RenderSettings
{
public:
    static int QualityLevel();
    static void SetQualityLevel(int level);
    /// 0 off, 1 every vertical blank.
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static float FogDensity();
    static void SetFogDensity(float density);
    static bool FogEnabled();
    static void SetFogEnabled(bool enabled);

    static void Reset();
};

} // namespace engine
