#pragma once

// The scene renderer's insides, shared by its source files only.

#include "platform/core/Color.h"
#include "platform/render/GlProgram.h"
#include "platform/render/QualityPreset.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{

class Camera;
class GlyphAtlas;
class InterpolatedTransform;
struct Material;
class Mesh;
struct MeshCell;
class MeshRenderer;
class ParticleSystem;
class TextMesh;
class Transform;
struct Bounds;

/// The scene's light and sky for one frame.
struct FrameLighting
{
    glm::vec3 sunDir{0.3f, -0.8f, 0.5f};
    glm::vec3 sunColor{0};
    bool hasSun = false;
    bool sunShadows = false;
    glm::vec3 ambientSky{0.5f}, ambientGround{0.35f};
    /// The edge light and the least light of the figures (materials with a rim).
    glm::vec3 figureRim{0.5f}, figureFloor{0};
    glm::vec3 zenith{0.45f}, horizon{0.6f}, ground{0.35f}, sunGlow{0};
    float gradientPower = 1, glowStrength = 0, sunCos = 1;
    bool sunDisc = false;
    float fogBase = 0, fogFalloff = 0;
    int pointCount = 0;
    std::array<glm::vec4, 4> pointPos{};
    std::array<glm::vec3, 4> pointColor{};
    bool hasSky = false;
};

/// One camera's view, as drawn.
struct CameraView
{
    glm::mat4 world{1}, view{1}, projection{1}, viewProj{1};
    glm::vec3 position{0}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    float nearPlane = 0.1f, farPlane = 100;
    float fogFactor = 0;
    std::uint32_t mask = 0xFFFFFFFFu;
    std::array<glm::vec4, 6> planes{};
    int id = 0;

    bool Visible(const Bounds& b) const;
};

/// A quad corner for particles, world text and blob shadows.
struct QuadVertex
{
    float x, y, z;
    std::uint32_t color;
    float u, v, p, q;
};

struct SceneRenderer::Impl
{
    RenderStats* stats = nullptr;
    bool timed = false;
    /// Milliseconds since the last call, after the GPU has finished (while timed).
    float Lap();
    double lapStart = 0;
    QualityPreset quality;
    FrameLighting lighting;
    int nextViewId = 0;

    std::map<int, std::unique_ptr<GlProgram>> surfacePrograms;
    std::unique_ptr<GlProgram> depth, sky, particleAlpha, particleAdd, text, blob, post, postFxaa;
    unsigned emptyVao = 0, quadVao = 0, quadVbo = 0, quadIbo = 0;
    std::vector<QuadVertex> quads;

    // Sun shadow map.
    unsigned shadowTexture = 0, shadowFramebuffer = 0;
    int shadowSize = 0;
    bool shadowValid = false;
    glm::mat4 shadowMatrix{1};
    float shadowTexel = 0, shadowNormalOffset = 0, shadowFadeStart = 0, shadowFadeEnd = 0;

    std::unique_ptr<RenderTarget> sceneTarget;
    std::unordered_map<const Transform*, glm::mat4> worldCache;
    std::unordered_map<const Transform*, InterpolatedTransform*> interpolated;
    struct Page
    {
        unsigned texture = 0;
        int version = -1;
        int generation = 0;
    };
    std::map<const GlyphAtlas*, Page> pages;

    Impl();
    ~Impl();

    // Frame set-up.
    void BeginFrame();
    glm::mat4 World(const Transform& t);
    CameraView MakeView(Camera& camera, float aspect);

    // Programs.
    GlProgram& Surface(int key);
    void SetShared(GlProgram& program, const CameraView& view);
    void BindSurfaceTexture(const Material& material);

    // Passes.
    void DrawCamera(Camera& camera, unsigned framebuffer, glm::ivec2 size);
    /// Draws the mesh, or only `cell` of it.
    void DrawMesh(const MeshRenderer& renderer, Mesh& mesh, const glm::mat4& world, const CameraView& view,
                  const MeshCell* cell = nullptr);
    /// The mesh to draw at `distance`: the low-detail one far enough away.
    Mesh& DetailFor(const MeshRenderer& renderer, float distance) const;
    void DrawSky(const CameraView& view);
    void RenderShadowMap(const CameraView& view);
    /// Lets the shadow map go at a level that draws none, so that what a higher level made
    /// (16 MB at 2048) is not kept.
    void DropShadowMap();
    void DrawBlobShadows(const CameraView& view);
    void DrawParticles(ParticleSystem& system, const glm::mat4& world, const CameraView& view, int& budget);
    void DrawText(TextMesh& text, const glm::mat4& world, const CameraView& view);
    void FlushQuads(GlProgram& program, unsigned texture);
    void Resolve(unsigned framebuffer, glm::ivec2 size, bool fxaa);
    unsigned PageTexture(const GlyphAtlas& atlas);
};

class Mesh;
/// Makes or refreshes the mesh's GPU buffers in the current context.
void UploadMesh(Mesh& mesh);
/// Draws the uploaded mesh's triangles, or those of one of its cells.
void DrawElements(const Mesh& mesh, const MeshCell* cell = nullptr);

/// Four bytes RGBA, red first in memory.
std::uint32_t PackColor(const Color& c);

} // namespace engine
