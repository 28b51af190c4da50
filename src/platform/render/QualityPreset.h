#pragma once

namespace engine
{

/// What one quality level (0 very low .. 4 very high) draws. The scene renderer reads the
/// preset of `RenderSettings::QualityLevel()` every frame.
struct QualityPreset
{
    /// The 3D scene is drawn at this fraction of the screen's size and scaled up to it.
    float resolutionScale = 1;
    /// Lighting and fog per pixel; off, per vertex (for GPUs whose fragment stage is the slow
    /// one). The software rasteriser shades vertices on one thread and pixels on all of them,
    /// so every level lights per pixel there: per vertex measured 20% slower at the lowest.
    bool pixelLighting = true;
    /// Sun shadow map size in texels; 0 none.
    int shadowMapSize = 0;
    /// Four filtered taps per pixel instead of one: softer shadow edges.
    bool softShadows = false;
    /// Metres from the camera that the shadow map covers.
    float shadowDistance = 40;
    /// Soft discs under characters (where there is no shadow map).
    bool blobShadows = false;
    /// Finest surface-texture mip level used: 0 full detail, 2 a quarter; -1 no textures.
    int textureLevel = 0;
    /// Fraction of the particles that emitters make.
    float particleBudget = 1;
    /// The most particles drawn in one frame.
    int maxParticles = 4000;
    int pointLights = 4;
    /// Scales the distances at which meshes switch to their low-detail versions.
    float detailDistance = 1;
    /// Fraction of each camera's far clip that is drawn; the fog closes before it.
    float drawDistance = 1;

    static QualityPreset ForLevel(int level);
};

} // namespace engine
