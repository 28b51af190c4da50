/*
 * Builds the preset for a quality level by starting from the struct's defaults and overriding what
 * that level changes, so a field a case leaves alone keeps its full-quality default.
 */
#include "platform/render/QualityPreset.h"

#include <algorithm>

namespace engine
{

QualityPreset QualityPreset::ForLevel(int level)
{
    QualityPreset q;
    // Out-of-range levels take the nearest preset: -3 becomes 0 and 7 becomes 4. After the clamp,
    // only 4 reaches the default case.
    switch (std::clamp(level, 0, 4))
    {
    case 0:
        q.resolutionScale = 0.5f;
        q.textureLevel = -1;
        q.particleBudget = 0.25f;
        q.maxParticles = 500;
        q.pointLights = 0;
        q.drawDistance = 0.6f;
        q.detailDistance = 0.4f;
        break;
    case 1:
        q.resolutionScale = 0.7f;
        q.blobShadows = true;
        q.textureLevel = 2;
        q.particleBudget = 0.5f;
        q.maxParticles = 1000;
        q.pointLights = 1;
        q.drawDistance = 0.75f;
        q.detailDistance = 0.6f;
        break;
    case 2:
        q.resolutionScale = 0.85f;
        q.blobShadows = true;
        q.textureLevel = 1;
        q.particleBudget = 0.75f;
        q.maxParticles = 2000;
        q.pointLights = 2;
        q.drawDistance = 0.9f;
        q.detailDistance = 0.8f;
        break;
    case 3:
        // From here up resolution, textures, lights and distances stay at their defaults, and a
        // shadow map replaces the blob discs.
        q.shadowMapSize = 1024;
        q.shadowDistance = 25;
        q.maxParticles = 3000;
        break;
    default:
        q.shadowMapSize = 2048;
        q.softShadows = true;
        q.shadowDistance = 35;
        break;
    }
    return q;
}

} // namespace engine
