#pragma once

namespace engine::shaders
{

/// Sky colour, fog and lighting, shared by every stage that lights or fogs.
extern const char* const kEnvironment;
/// Lit surfaces; defines PIXEL_LIGHTING, SHADOWS, TEXTURED, WORLD_MAPPING, UNLIT, ADDITIVE.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// Depth only, for the sun's shadow map.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
/// The gradient sky behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Particles, world text and blob shadows: pre-placed world-space quads.
extern const char* const kQuadVertex;
extern const char* const kParticleFragment;
extern const char* const kTextFragment;
extern const char* const kBlobFragment;
/// Scaling the scene to the screen, with FXAA when defined.
extern const char* const kPostVertex;
extern const char* const kPostFragment;

} // namespace engine::shaders
