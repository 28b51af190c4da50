/*
 * Draws the scene from its cameras each frame, with shadows, sky, blended objects, optional
 * scaling and antialiasing. Install hooks Render into the engine's draw phase; Render calls
 * BeginFrame to take the quality preset and lighting, picks the point lights and shadow view, runs
 * DrawCamera per camera and resolves an offscreen picture to the output. World matrices are cached
 * for the frame, and programs remember which view they were last set up for. Lights and shadows
 * must therefore be settled before the first mesh of a view is drawn. The GL state is handed back
 * for 2D drawing at the end.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/InterpolatedTransform.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SceneRendererImpl.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/Skybox.h"
#include "platform/render/TextMesh.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace engine
{
namespace
{
// Counts engine shutdowns, so that a renderer never removes a step from a later engine.
int g_EngineGeneration = 0;
const bool g_Registered = StaticReset::Register([] { ++g_EngineGeneration; });
// The -1 matches no engine generation, as those count up from 0.
int g_InstalledGeneration = -1;

glm::vec3 ToVec(const Color& c, float scale = 1)
{
    return glm::vec3(c.r, c.g, c.b) * scale;
}

// Bits that combine into the key of a surface program. Each stands for one shader define in
// Surface, so a new bit needs its define added there.
enum SurfaceBits
{
    kPixel = 1,
    kShadows = 2,
    kTextured = 4,
    kWorld = 8,
    kUnlit = 16,
    kAdditive = 32,
    kSoftShadows = 64
};
} // namespace

// Red goes in the lowest byte, so on a little-endian machine memory holds r, g, b, a in the order
// the byte attributes read. Values are clamped first: 0.5 becomes 128 and 1.7 becomes 255.
std::uint32_t PackColor(const Color& c)
{
    auto b = [](float v)
    { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return b(c.r) | b(c.g) << 8 | b(c.b) << 16 | b(c.a) << 24;
}

bool CameraView::Visible(const Bounds& b) const
{
    // Without bounds nothing can be ruled out, so the object counts as visible.
    if (b.Empty())
        return true;
    glm::vec3 c = b.Center(), e = b.Extents();
    for (const auto& p : planes)
    {
        // This is how far the box reaches along the plane's normal. The box is rejected only when
        // its centre lies further outside than that, so it is wholly beyond one plane. A box near
        // a frustum corner may pass although it is out of view, which costs a draw but never drops
        // a visible object.
        float r = e.x * std::abs(p.x) + e.y * std::abs(p.y) + e.z * std::abs(p.z);
        if (glm::dot(glm::vec3(p), c) + p.w < -r)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

SceneRenderer::Impl::Impl()
{
    using namespace shaders;
    // The shared environment source is put in front of the stages that use it; the depth and post
    // programs do without it.
    std::string env = kEnvironment;
    depth = std::make_unique<GlProgram>(kDepthVertex, kDepthFragment, std::vector<std::string>{});
    sky = std::make_unique<GlProgram>(env + kSkyVertex, env + kSkyFragment, std::vector<std::string>{});
    particleAlpha =
        std::make_unique<GlProgram>(env + kQuadVertex, env + kParticleFragment, std::vector<std::string>{});
    particleAdd = std::make_unique<GlProgram>(env + kQuadVertex, env + kParticleFragment,
                                              std::vector<std::string>{"ADDITIVE"});
    text = std::make_unique<GlProgram>(env + kQuadVertex, env + kTextFragment, std::vector<std::string>{});
    blob = std::make_unique<GlProgram>(env + kQuadVertex, env + kBlobFragment, std::vector<std::string>{});
    post = std::make_unique<GlProgram>(kPostVertex, kPostFragment, std::vector<std::string>{});
    postFxaa = std::make_unique<GlProgram>(kPostVertex, kPostFragment, std::vector<std::string>{"FXAA"});

    // For draws without vertex attributes, such as the sky and the post pass, which still need a
    // vertex array bound.
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &quadVao);
    glBindVertexArray(quadVao);
    glGenBuffers(1, &quadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glGenBuffers(1, &quadIbo);
    std::vector<std::uint16_t> indices;
    indices.reserve(16384 * 6);
    // 16384 quads use vertices 0 to 65535, exactly what 16-bit indices can address. The counter is
    // wider so that the arithmetic does not wrap before the final cast.
    for (std::uint32_t q = 0; q < 16384; ++q)
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(static_cast<std::uint16_t>(q * 4 + k));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                          reinterpret_cast<void*>(offsetof(QuadVertex, u)));
    glBindVertexArray(0);
}

SceneRenderer::Impl::~Impl()
{
    // The driver keeps the last buffers, textures and targets it drew with until its next
    // draw. One draw of nothing lets go of them, so that they are freed with their names even
    // when the context lives on after this renderer.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, 1, 1);
    // With colour writes and the depth test off, the draw below leaves the framebuffer as it was.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    for (GLenum unit : {GL_TEXTURE1, GL_TEXTURE0})
    {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    post->Use();
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    if (shadowFramebuffer)
        glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowTexture)
        glDeleteTextures(1, &shadowTexture);
    for (auto& [atlas, page] : pages)
        if (page.generation == GraphicsContext::Generation())
            glDeleteTextures(1, &page.texture);
    glDeleteBuffers(1, &quadVbo);
    glDeleteBuffers(1, &quadIbo);
    glDeleteVertexArrays(1, &quadVao);
    glDeleteVertexArrays(1, &emptyVao);
}

// Compiles a variant the first time its key is asked for and keeps it afterwards. A key of 5, for
// example, is per-pixel lighting with a texture. The first use of a new combination therefore pays
// for a compile during the frame.
GlProgram& SceneRenderer::Impl::Surface(int key)
{
    auto& slot = surfacePrograms[key];
    if (!slot)
    {
        std::vector<std::string> defines;
        if (key & kPixel)
            defines.push_back("PIXEL_LIGHTING");
        if (key & kShadows)
            defines.push_back("SHADOWS");
        if (key & kTextured)
            defines.push_back("TEXTURED");
        if (key & kWorld)
            defines.push_back("WORLD_MAPPING");
        if (key & kUnlit)
            defines.push_back("UNLIT");
        if (key & kAdditive)
            defines.push_back("ADDITIVE");
        if (key & kSoftShadows)
            defines.push_back("SOFT_SHADOWS");
        std::string env = shaders::kEnvironment;
        slot = std::make_unique<GlProgram>(env + shaders::kSurfaceVertex, env + shaders::kSurfaceFragment,
                                           defines);
    }
    return *slot;
}

namespace
{
/// Under a dark sky the figures' edge light is raised to `kRim` and their light kept above
/// `kFloor` (both as luminance, in the sky's own tint), so that a zombie reads against a night
/// street at the distance it attacks from; a bright sky already gives both, and is left alone.
void FigureLight(FrameLighting& l)
{
    constexpr float kRim = 0.5f, kFloor = 0.5f;
    const float lum = glm::dot(l.ambientSky, glm::vec3(0.2126f, 0.7152f, 0.0722f));
    // Dividing by the luminance leaves a colour of luminance 1, so scaling it by 0.5 lands on the
    // wanted level. Near black the ratio would be unstable, and white is used instead.
    const glm::vec3 tint = lum > 0.02f ? l.ambientSky / lum : glm::vec3(1);
    // A grey sky of 0.1 gives a rim and a floor of 0.5 grey. A sky of 0.8 keeps its own colour as
    // the rim and has no floor.
    l.figureRim = lum < kRim ? tint * kRim : l.ambientSky;
    l.figureFloor = lum < kFloor ? tint * kFloor : glm::vec3(0);
}
} // namespace

// Prepares the state that the rest of the frame reads. The matrix cache is emptied because
// transforms may have moved, and the interpolated map must be filled before the first World call,
// which would otherwise cache a matrix without interpolation.
void SceneRenderer::Impl::BeginFrame()
{
    quality = QualityPreset::ForLevel(RenderSettings::QualityLevel());
    worldCache.clear();
    interpolated.clear();
    auto& registry = RenderRegistry::Get();
    for (auto* item : registry.interpolated)
        interpolated[&item->GetTransform()] = item;

    FrameLighting l;
    for (auto* light : registry.lights)
    {
        // The first directional light in the registry becomes the sun; later ones are passed over.
        if (light->type == LightType::Directional && !l.hasSun)
        {
            l.hasSun = true;
            // The third column is the light's local z axis in world space. Scale in the hierarchy
            // can change its length, hence the normalising.
            l.sunDir = glm::normalize(glm::vec3(World(light->GetTransform())[2]));
            l.sunColor = ToVec(light->color, light->intensity);
            l.sunShadows = light->shadows;
        }
    }
    if (!registry.skyboxes.empty())
    {
        // Only the skybox that was enabled first is used.
        const Skybox& s = *registry.skyboxes.front();
        l.hasSky = true;
        l.zenith = ToVec(s.zenith);
        l.horizon = ToVec(s.horizon);
        l.ground = ToVec(s.ground);
        l.gradientPower = std::max(s.gradientPower, 0.01f);
        l.sunGlow = ToVec(s.sunGlow);
        // Without a sun there is nothing to glow around, so both the glow and the disc are
        // switched off.
        l.glowStrength = l.hasSun ? s.sunGlowStrength : 0;
        l.sunCos = std::cos(glm::radians(s.sunSize));
        l.sunDisc = l.hasSun && s.sunSize > 0;
        l.fogBase = s.fogBase;
        l.fogFalloff = std::max(s.fogFalloff, 0.0f);
        l.ambientSky = ToVec(s.ambientSky, s.ambientIntensity);
        l.ambientGround = ToVec(s.ambientGround, s.ambientIntensity);
    }
    FigureLight(l);
    // Replaces last frame's lighting as a whole. Point lights are added later, once the lead
    // camera is known.
    lighting = l;
}

// Returns the local-to-world matrix, working up through the parents and caching each result for
// the frame, so siblings share their parent's work. An interpolated transform supplies its own
// local matrix, and its children follow it because they multiply by the parent's result.
glm::mat4 SceneRenderer::Impl::World(const Transform& t)
{
    if (auto it = worldCache.find(&t); it != worldCache.end())
        return it->second;
    glm::mat4 local;
    if (auto it = interpolated.find(&t); it != interpolated.end())
        local = it->second->DrawLocalMatrix();
    else
        local = glm::translate(glm::mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                glm::scale(glm::mat4(1), t.LocalScale());
    glm::mat4 world = t.Parent() ? World(*t.Parent()) * local : local;
    worldCache.emplace(&t, world);
    return world;
}

// Collects what drawing from one camera needs. Every call takes a new id, which makes SetShared
// load the uniforms again for this view.
CameraView SceneRenderer::Impl::MakeView(Camera& camera, float aspect)
{
    CameraView v;
    v.id = ++nextViewId;
    v.world = World(camera.GetTransform());
    v.view = Camera::ViewFromPose(v.world);
    v.nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    // The preset shortens the view: a far plane of 100 at a draw distance of 0.6 becomes 60. Far
    // is kept just beyond near, because the projection divides by their difference.
    v.farPlane = std::max(camera.farClipPlane * quality.drawDistance, v.nearPlane * 1.01f);
    v.projection = glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)),
                                         std::max(aspect, 1e-4f), v.nearPlane, v.farPlane);
    v.viewProj = v.projection * v.view;
    // The inverse of the view matrix is the camera's pose, so its columns are the right, up and
    // forward axes and the position.
    glm::mat4 inv = glm::inverse(v.view);
    v.position = glm::vec3(inv[3]);
    v.right = glm::vec3(inv[0]);
    v.up = glm::vec3(inv[1]);
    v.forward = glm::vec3(inv[2]);
    v.mask = camera.cullingMask;
    v.fogFactor = RenderSettings::FogEnabled() ? std::max(RenderSettings::FogDensity(), 0.0f) * 0.5f : 0.0f;
    // Frustum planes from the rows of the view-projection matrix, pointing inwards.
    glm::mat4 m = glm::transpose(v.viewProj);
    // The order is left, right, bottom, top, near, far. Matrices are stored by column, so the
    // transpose makes the rows available by index. Dividing by the normal's length turns plane
    // values into world distances, which Visible compares with the box's reach.
    v.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (auto& p : v.planes)
        p /= glm::length(glm::vec3(p));
    return v;
}

// Loads the uniforms that are the same for a whole view. They stay in the program, so one load per
// program and view is enough. The program must be in use already, since glUniform calls act on the
// current one, and changes to lighting or shadows after the load are not seen until the next view.
void SceneRenderer::Impl::SetShared(GlProgram& p, const CameraView& view)
{
    if (p.setFor == view.id)
        return;
    p.setFor = view.id;
    const FrameLighting& l = lighting;
    auto v3 = [&](Uniform u, const glm::vec3& value)
    {
        // A variant that lacks a uniform reports a negative location, and the value is skipped.
        if (int loc = p.Location(u); loc >= 0)
            glUniform3f(loc, value.x, value.y, value.z);
    };
    if (int loc = p.Location(Uniform::ViewProj); loc >= 0)
        glUniformMatrix4fv(loc, 1, GL_FALSE, &view.viewProj[0][0]);
    v3(Uniform::CameraPos, view.position);
    v3(Uniform::SunDir, l.sunDir);
    v3(Uniform::SunColor, l.hasSun ? l.sunColor : glm::vec3(0));
    v3(Uniform::AmbientSky, l.ambientSky);
    v3(Uniform::AmbientGround, l.ambientGround);
    v3(Uniform::FigureRim, l.figureRim);
    v3(Uniform::FigureFloor, l.figureFloor);
    v3(Uniform::SkyZenith, l.zenith);
    v3(Uniform::SkyHorizon, l.horizon);
    v3(Uniform::SkyGround, l.ground);
    v3(Uniform::SunGlow, l.sunGlow);
    if (int loc = p.Location(Uniform::SkyParams); loc >= 0)
        glUniform4f(loc, l.gradientPower, l.glowStrength, l.sunCos, l.sunDisc ? 1.0f : 0.0f);
    // Besides the density these are two distances tied to the far plane: with a far plane of 60
    // they are 42 and 58.8.
    if (int loc = p.Location(Uniform::FogParams); loc >= 0)
        glUniform3f(loc, view.fogFactor, view.farPlane * 0.7f, view.farPlane * 0.98f);
    if (int loc = p.Location(Uniform::FogHeight); loc >= 0)
        glUniform2f(loc, l.fogBase, l.fogFalloff);
    // Lights are stored nearest first, so a lower limit from the preset keeps the nearest ones.
    int points = std::min(l.pointCount, quality.pointLights);
    if (int loc = p.Location(Uniform::PointCount); loc >= 0)
        glUniform1i(loc, points);
    if (points > 0)
    {
        glUniform4fv(p.Location(Uniform::PointPos), points, &l.pointPos[0].x);
        glUniform3fv(p.Location(Uniform::PointColor), points, &l.pointColor[0].x);
    }
    if (int loc = p.Location(Uniform::ShadowMatrix); loc >= 0)
    {
        glUniformMatrix4fv(loc, 1, GL_FALSE, &shadowMatrix[0][0]);
        glUniform4f(p.Location(Uniform::ShadowParams), shadowTexel, shadowNormalOffset, shadowFadeStart,
                    shadowFadeEnd);
    }
    // Fog starts on for each view; DrawMesh writes the material's own choice over it afterwards.
    if (int loc = p.Location(Uniform::FogOn); loc >= 0)
        glUniform1f(loc, 1.0f);
}

void SceneRenderer::Impl::BindSurfaceTexture(const Material& material)
{
    if (const SurfaceTexture* texture = SurfaceTexture::Get(material.texture))
    {
        glActiveTexture(GL_TEXTURE0);
        texture->Bind(std::max(quality.textureLevel, 0));
    }
}

// ---------------------------------------------------------------------------------------------
// Meshes

namespace
{
// The interleaved vertex as uploaded, 28 bytes: position 12, normal 4, colour 4 and texture
// coordinates 8. UploadMesh describes it to GL by offset, so the two must change together.
struct GpuVertex
{
    float x, y, z;
    std::uint32_t normal;
    std::uint32_t color;
    float u, v;
};

// Meshes at least this large are drawn by ground cells of this many metres: a map's buildings
// are one mesh, mostly behind the camera or past the draw distance. Smaller cells cull more
// and cost more draw calls: 6, 10 and 16 m drew the city alike fast, 16 with the fewest calls.
constexpr float kCellSize = 16;
constexpr int kCellMinTriangles = 4096;

// Packs three signed 10-bit values for the 2_10_10_10 format, x lowest. The mask keeps the two's
// complement bits: -1 becomes -511, stored as 513, while 1 is stored as 511.
std::uint32_t PackNormal(const glm::vec3& n)
{
    auto q = [](float v)
    {
        return static_cast<std::uint32_t>(static_cast<int>(std::round(std::clamp(v, -1.0f, 1.0f) * 511.0f)) &
                                          1023);
    };
    return q(n.x) | q(n.y) << 10 | q(n.z) << 20;
}

} // namespace

// Makes sure the mesh's buffers exist in the current context and match its version, and returns at
// once when they do. It can be called before each draw, and both DrawCamera and DrawMesh do so.
void UploadMesh(Mesh& mesh)
{
    Mesh::Gpu& gpu = mesh.GpuState();
    if (gpu.vao && gpu.generation == GraphicsContext::Generation() && gpu.version == mesh.Version())
        return;
    mesh.ReleaseGpu();
    // Once the arrays are let go there is nothing left to upload from. The mesh then has no vertex
    // array, and DrawMesh skips it.
    if (mesh.Released())
    {
        Log::Error("Mesh '{}' was let go after its upload and is drawn again in another context.", mesh.name);
        return;
    }
    std::size_t n = mesh.positions.size();
    std::vector<GpuVertex> vertices(n);
    for (std::size_t i = 0; i < n; ++i)
    {
        const glm::vec3& p = mesh.positions[i];
        // Attribute arrays may be shorter than the positions or missing. Absent values become an
        // upward normal, white, full occlusion value and zero coordinates.
        glm::vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::White();
        // The colour's alpha byte carries the occlusion value, so the alpha in the mesh's own
        // colours is not uploaded.
        c.a = i < mesh.occlusion.size() ? mesh.occlusion[i] : 1.0f;
        glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        vertices[i] = {p.x, p.y, p.z, PackNormal(normal), PackColor(c), uv.x, uv.y};
    }
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glGenBuffers(1, &gpu.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
    // Up to 65535 vertices the largest index is 65534, which fits 16 bits and halves the index
    // buffer.
    gpu.wideIndices = n > 65535;
    std::vector<std::uint32_t> byCell;
    // For a mesh split into cells the triangles are reordered so that each cell is one run of the
    // index buffer. With no cells the mesh's own order is uploaded.
    gpu.cells = SortIntoCells(mesh, kCellSize, kCellMinTriangles, byCell);
    const std::vector<std::uint32_t>& indices = gpu.cells.empty() ? mesh.indices : byCell;
    if (gpu.wideIndices)
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(),
                     GL_STATIC_DRAW);
    else
    {
        std::vector<std::uint16_t> narrow(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2), narrow.data(),
                     GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    // Recording the context and version is what lets the next call return early. The arrays are
    // released only after both uploads have copied them.
    gpu.generation = GraphicsContext::Generation();
    gpu.version = mesh.Version();
    if (mesh.releaseAfterUpload)
        mesh.ReleaseArrays();
}

Mesh& SceneRenderer::Impl::DetailFor(const MeshRenderer& r, float distance) const
{
    if (r.lowDetailMesh && r.lowDetailDistance > 0 && r.lowDetailMesh->IndexCount() > 0 &&
        distance > r.lowDetailDistance * quality.detailDistance)
        return *r.lowDetailMesh;
    return *r.mesh;
}

// Draws one mesh, or one cell of it, with the program variant its material and the preset call
// for. Blending, depth state and the shadow texture are the caller's to set up.
void SceneRenderer::Impl::DrawMesh(const MeshRenderer& r, Mesh& mesh, const glm::mat4& world,
                                   const CameraView& view, const MeshCell* cell)
{
    const Material& m = *r.material;
    int key = 0;
    if (quality.pixelLighting)
        key |= kPixel;
    if (m.unlit)
        key |= kUnlit;
    // Shadows exist only in the per-pixel variants and need a shadow map made for this frame. The
    // soft bit is added only along with shadows, which avoids compiling variants that would differ
    // in nothing.
    if ((key & kPixel) && !m.unlit && shadowValid && r.receiveShadows)
        key |= kShadows | (quality.softShadows ? kSoftShadows : 0);
    // A texture level below 0 turns textures off for every material, whatever its strength.
    bool textured = m.texture != engine::Surface::None && quality.textureLevel >= 0 && m.textureStrength > 0;
    if (textured)
        key |= kTextured;
    if (textured && m.mapping == TextureMapping::World)
        key |= kWorld;
    if (m.blend == BlendMode::Additive)
        key |= kAdditive;
    GlProgram& p = Surface(key);
    p.Use();
    // Must come before the material's uniforms, because on a new view it resets the fog switch
    // that is set further down.
    SetShared(p, view);
    UploadMesh(mesh);
    // The inverse transpose keeps normals perpendicular to the surface under uneven scale, where
    // the plain matrix would tilt them.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(world)));
    glUniformMatrix4fv(p.Location(Uniform::Model), 1, GL_FALSE, &world[0][0]);
    glUniformMatrix3fv(p.Location(Uniform::NormalMatrix), 1, GL_FALSE, &normalMatrix[0][0]);
    glUniform4f(p.Location(Uniform::BaseColor), m.baseColor.r, m.baseColor.g, m.baseColor.b, m.baseColor.a);
    glUniform1f(p.Location(Uniform::UseVertexColor), m.vertexColors ? 1.0f : 0.0f);
    glUniform3f(p.Location(Uniform::Emission), m.emission.r * m.emissionIntensity,
                m.emission.g * m.emissionIntensity, m.emission.b * m.emissionIntensity);
    if (int loc = p.Location(Uniform::TexScale); loc >= 0)
        glUniform1f(loc, m.textureScale);
    if (int loc = p.Location(Uniform::TexStrength); loc >= 0)
        glUniform1f(loc, m.textureStrength);
    if (int loc = p.Location(Uniform::Specular); loc >= 0)
        glUniform1f(loc, m.specular);
    if (int loc = p.Location(Uniform::Rim); loc >= 0)
        glUniform1f(loc, m.rim);
    if (int loc = p.Location(Uniform::FogOn); loc >= 0)
        glUniform1f(loc, m.fog ? 1.0f : 0.0f);
    if (textured)
        BindSurfaceTexture(m);
    if (m.doubleSided)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // The upload gave no buffers, so there is nothing to draw or count.
    if (!mesh.GpuState().vao)
        return;
    DrawElements(mesh, cell);
    ++stats->drawCalls;
    stats->triangles += cell ? static_cast<int>(cell->count / 3) : mesh.TriangleCount();
}

// Needs an uploaded mesh and a program in use. A cell's start is counted in indices but GL wants
// bytes: a start of 300 is byte 1200 with wide indices and 600 with narrow ones.
void DrawElements(const Mesh& mesh, const MeshCell* cell)
{
    const Mesh::Gpu& gpu = mesh.GpuState();
    const std::uintptr_t indexSize = gpu.wideIndices ? 4 : 2;
    glBindVertexArray(gpu.vao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cell ? cell->count : mesh.IndexCount()),
                   gpu.wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(cell ? cell->first * indexSize : 0));
}

void SceneRenderer::Impl::DrawSky(const CameraView& view)
{
    // Dropping the translation makes the sky depend on the view direction alone, so it does not
    // shift as the camera moves.
    glm::mat4 rotationOnly = view.view;
    rotationOnly[3] = glm::vec4(0, 0, 0, 1);
    glm::mat4 inv = glm::inverse(view.projection * rotationOnly);
    sky->Use();
    SetShared(*sky, view);
    glUniformMatrix4fv(sky->Location(Uniform::InvViewProj), 1, GL_FALSE, &inv[0][0]);
    // Less-or-equal lets sky at the far plane pass where the depth buffer still holds its cleared
    // value of 1. Depth writes are off during the draw and restored after it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats->drawCalls;
}

// ---------------------------------------------------------------------------------------------
// Cameras

void SceneRenderer::Impl::DrawCamera(Camera& camera, unsigned framebuffer, glm::ivec2 size)
{
    // The viewport is in fractions of the target, measured from the top. Both edges are rounded,
    // rather than a position and a size, so cameras side by side meet without a gap: a split at
    // 0.5 of 1001 gives 501 to both.
    Rect vp = camera.viewport.Intersect({{0, 0}, {1, 1}});
    int x0 = static_cast<int>(std::round(vp.min.x * static_cast<float>(size.x)));
    int x1 = static_cast<int>(std::round(vp.max.x * static_cast<float>(size.x)));
    int y0 = static_cast<int>(std::round(vp.min.y * static_cast<float>(size.y)));
    int y1 = static_cast<int>(std::round(vp.max.y * static_cast<float>(size.y)));
    if (x1 <= x0 || y1 <= y0)
        return;
    ++stats->cameras;
    CameraView view = MakeView(camera, static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x0, size.y - y1, x1 - x0, y1 - y0);
    // glClear ignores the viewport but obeys the scissor box, so without it clearing one camera's
    // area would wipe its neighbours. The write masks matter too, since a masked buffer is not
    // cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, size.y - y1, x1 - x0, y1 - y0);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    bool skyPass = camera.clearFlags == CameraClear::Skybox && lighting.hasSky;
    switch (camera.clearFlags)
    {
    case CameraClear::Skybox:
    case CameraClear::SolidColor:
    {
        // A camera asking for a skybox when none is enabled falls back to its background colour.
        Color c = skyPass ? Color{lighting.horizon.x, lighting.horizon.y, lighting.horizon.z, 1}
                          : camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    }
    case CameraClear::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClear::Nothing:
        break;
    }

    // Collect what this camera sees.
    struct Item
    {
        const MeshRenderer* renderer;
        Mesh* mesh;
        glm::mat4 world;
        float distance;
        const MeshCell* cell = nullptr;
    };
    std::vector<Item> opaque, blended;
    for (const MeshRenderer* r : RenderRegistry::Get().renderers)
    {
        if (!r->mesh || !r->material || r->mesh->IndexCount() == 0)
            continue;
        // The mask holds one bit per layer, so layer 3 tests bit 3. The & 31 keeps the shift
        // within 32 bits.
        if (!(view.mask >> (r->Owner().Layer() & 31) & 1u))
            continue;
        glm::mat4 world = World(r->GetTransform());
        Bounds b = r->mesh->LocalBounds().Transformed(world);
        // Range is measured to the nearest point of the box, so a large mesh with a distant centre
        // is kept while part of it is within reach. A camera inside the box gets distance 0.
        glm::vec3 nearest = b.Empty() ? glm::vec3(world[3]) : glm::clamp(view.position, b.min, b.max);
        float distance = glm::length(nearest - view.position);
        if (distance > view.farPlane || !view.Visible(b))
        {
            ++stats->culled;
            continue;
        }
        // Sorting and the choice of detail use the centre instead, since objects whose boxes
        // contain the camera would otherwise all tie at 0.
        float sortDistance = glm::length((b.Empty() ? glm::vec3(world[3]) : b.Center()) - view.position);
        Mesh* mesh = &DetailFor(*r, sortDistance);
        if (r->material->blend != BlendMode::Opaque)
        {
            blended.push_back({r, mesh, world, sortDistance});
            continue;
        }
        // The cells are made during upload, so it has to happen before they are read below.
        UploadMesh(*mesh);
        if (mesh->GpuState().cells.empty())
        {
            opaque.push_back({r, mesh, world, sortDistance});
            continue;
        }
        // A large mesh by its cells: those in view, each at its own distance in the order.
        for (const MeshCell& cell : mesh->GpuState().cells)
        {
            Bounds cb = cell.bounds.Transformed(world);
            if (glm::length(glm::clamp(view.position, cb.min, cb.max) - view.position) > view.farPlane ||
                !view.Visible(cb))
                continue;
            // The item points into the mesh's own cell list. It stays valid because the mesh is
            // now up to date, so the upload call in DrawMesh changes nothing.
            opaque.push_back({r, mesh, world, glm::length(cb.Center() - view.position), &cell});
        }
    }
    // Near to far, so that the depth test can reject hidden pixels before they are shaded. The
    // stable sort keeps registry order between equal distances, so ties do not flicker.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.distance < b.distance; });

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise in this left-handed scene. Render and RenderCamera set the GL
    // default back when they finish.
    glFrontFace(GL_CW);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowValid ? shadowTexture : 0);
    glActiveTexture(GL_TEXTURE0);
    for (const Item& item : opaque)
        DrawMesh(*item.renderer, *item.mesh, item.world, view, item.cell);
    // Drawn after the opaque meshes, so that pixels they cover fail the depth test and cost no sky
    // shading.
    if (skyPass)
        DrawSky(view);
    stats->opaqueMs += Lap();

    // Blended things, far to near.
    glEnable(GL_BLEND);
    // Blended things are still hidden by opaque ones but write no depth, or a near one could cut
    // out what is drawn behind it.
    glDepthMask(GL_FALSE);
    if (quality.blobShadows)
        DrawBlobShadows(view);
    enum class Kind
    {
        Mesh,
        Particles,
        Text
    };
    // One list for meshes, particles and text, so that they sort against one another. The kind
    // says which type the untyped pointer must be cast back to.
    struct Blended
    {
        Kind kind;
        void* object;
        glm::mat4 world;
        float distance;
        Mesh* mesh = nullptr;
    };
    std::vector<Blended> items;
    items.reserve(blended.size());
    for (const Item& i : blended)
        items.push_back({Kind::Mesh, const_cast<MeshRenderer*>(i.renderer), i.world, i.distance, i.mesh});
    for (ParticleSystem* s : RenderRegistry::Get().particleSystems)
    {
        if (s->ParticleCount() == 0 || !(view.mask >> (s->Owner().Layer() & 31) & 1u))
            continue;
        glm::mat4 world = World(s->GetTransform());
        items.push_back({Kind::Particles, s, world, glm::length(glm::vec3(world[3]) - view.position)});
    }
    // Overlay text is kept apart, drawn last in registry order and without the depth test, so
    // walls do not hide it.
    std::vector<Blended> overlays;
    for (TextMesh* t : RenderRegistry::Get().textMeshes)
    {
        if (t->text.empty() || !(view.mask >> (t->Owner().Layer() & 31) & 1u))
            continue;
        glm::mat4 world = World(t->GetTransform());
        float distance = glm::length(glm::vec3(world[3]) - view.position);
        if (distance > view.farPlane)
            continue;
        (t->overlay ? overlays : items).push_back({Kind::Text, t, world, distance});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    // The particle limit starts afresh for each camera.
    int particleBudget = quality.maxParticles;
    auto draw = [&](const Blended& i)
    {
        switch (i.kind)
        {
        case Kind::Mesh:
        {
            auto* r = static_cast<MeshRenderer*>(i.object);
            // Additive meshes add their light without darkening what is behind. Both modes use
            // zero and one for alpha, which leaves the target's alpha as it was.
            if (r->material->blend == BlendMode::Additive)
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            DrawMesh(*r, *i.mesh, i.world, view);
            break;
        }
        case Kind::Particles:
            DrawParticles(*static_cast<ParticleSystem*>(i.object), i.world, view, particleBudget);
            break;
        case Kind::Text:
            DrawText(*static_cast<TextMesh*>(i.object), i.world, view);
            break;
        }
    };
    for (const Blended& i : items)
        draw(i);
    if (!overlays.empty())
    {
        glDisable(GL_DEPTH_TEST);
        for (const Blended& i : overlays)
            draw(i);
        glEnable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    stats->blendedMs += Lap();
}

// Copies the scene picture to the output, scaling it to the full size. It covers the whole
// viewport and relies on DrawCamera having switched the scissor test off.
void SceneRenderer::Impl::Resolve(unsigned framebuffer, glm::ivec2 size, bool fxaa)
{
    GlProgram& p = fxaa ? *postFxaa : *post;
    p.Use();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneTarget->ColorTexture()->Handle());
    // The size of one texel of the scene picture, not of the output, since that is the texture
    // being read.
    if (int loc = p.Location(Uniform::Texel); loc >= 0)
        glUniform2f(loc, 1.0f / static_cast<float>(sceneTarget->Width()),
                    1.0f / static_cast<float>(sceneTarget->Height()));
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats->drawCalls;
}

// ---------------------------------------------------------------------------------------------

float SceneRenderer::Impl::Lap()
{
    if (!timed)
        return 0;
    // Waits for the GPU so that the time includes the drawing and not just the issuing of
    // commands. This stalls the pipeline, so it is done only when timing is on; otherwise laps are
    // 0.
    glFinish();
    double now =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    float ms = static_cast<float>(now - lapStart);
    lapStart = now;
    return ms;
}

void SceneRenderer::SetTimed(bool timed)
{
    m_Impl->timed = timed;
}

SceneRenderer::SceneRenderer() : m_Impl(std::make_unique<Impl>())
{
    // The implementation writes its counters straight into this object. Resetting them assigns to
    // the same member, so the pointer stays good.
    m_Impl->stats = &m_Stats;
}

SceneRenderer::~SceneRenderer()
{
    // The step is removed only from the engine it was added to. The generation check catches a new
    // engine that happens to sit at the old one's address.
    if (m_Engine && g_InstalledGeneration == g_EngineGeneration && Engine::Exists() &&
        &Engine::Current() == m_Engine)
        m_Engine->RemovePhaseStep(m_PhaseStep);
}

void SceneRenderer::Install(Engine& engine, RenderTarget* output)
{
    // Installing again first takes back the earlier step, or the scene would be drawn twice a
    // frame.
    if (m_Engine && g_InstalledGeneration == g_EngineGeneration && Engine::Exists() &&
        &Engine::Current() == m_Engine)
        m_Engine->RemovePhaseStep(m_PhaseStep);
    m_Engine = &engine;
    m_Output = output;
    g_InstalledGeneration = g_EngineGeneration;
    // The callback holds a bare pointer to this renderer, which is why the destructor removes the
    // step.
    m_PhaseStep = engine.AddPhaseStep(FramePhase::Draw, [this] { Render(); });
}

// A render target decides the size first, then a screen size set on this renderer, and last the
// size the input system reports.
glm::ivec2 SceneRenderer::OutputSize() const
{
    if (m_Output)
        return {m_Output->Width(), m_Output->Height()};
    if (m_ScreenSize.x > 0 && m_ScreenSize.y > 0)
        return m_ScreenSize;
    return glm::ivec2(Input::ScreenSize());
}

void SceneRenderer::Render()
{
    m_Stats = {};
    Impl& m = *m_Impl;
    // This lap only restarts the clock; its result is dropped so that the first measured span
    // begins here.
    m.Lap();
    m.BeginFrame();
    glm::ivec2 size = OutputSize();
    unsigned output = m_Output ? m_Output->Framebuffer() : 0;

    std::vector<Camera*> cameras;
    if (Engine::Exists())
        for (Camera* c : Engine::Current().FindObjectsOfType<Camera>())
            if (c->Enabled())
                cameras.push_back(c);
    // Lower depth draws first and later cameras draw over it. Equal depths keep the order in which
    // they were found.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });

    // Point lights: the nearest few to the first screen camera.
    Camera* lead = nullptr;
    for (Camera* c : cameras)
        if (!c->targetTexture)
        {
            lead = c;
            break;
        }
    // With no camera on the screen, the first one drawing to a texture decides the lights and
    // shadows.
    if (!lead && !cameras.empty())
        lead = cameras.front();
    if (lead)
    {
        glm::vec3 eye = glm::vec3(m.World(lead->GetTransform())[3]);
        std::vector<std::pair<float, Light*>> points;
        for (Light* l : RenderRegistry::Get().lights)
            if (l->type == LightType::Point && l->range > 0)
            {
                glm::vec3 p = glm::vec3(m.World(l->GetTransform())[3]);
                // Lights rank by the distance to the edge of their range: one 12 away with range 5
                // counts as 7, and one that reaches the eye counts as 0. A large distant light can
                // so come before a small nearer one.
                points.push_back({std::max(glm::length(p - eye) - l->range, 0.0f), l});
            }
        std::stable_sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [d, l] : points)
        {
            // At most four are stored, and SetShared narrows that to what the preset allows.
            if (m.lighting.pointCount == 4)
                break;
            glm::vec3 p = glm::vec3(m.World(l->GetTransform())[3]);
            // The fourth component is one over the range, which the filter above keeps from
            // dividing by zero.
            m.lighting.pointPos[static_cast<std::size_t>(m.lighting.pointCount)] =
                glm::vec4(p, 1.0f / l->range);
            m.lighting.pointColor[static_cast<std::size_t>(m.lighting.pointCount)] =
                ToVec(l->color, l->intensity);
            ++m.lighting.pointCount;
        }
        // The sun's shadow map, fitted to the lead camera's view.
        m.shadowValid = false;
        // When only the sun is missing, the map is marked invalid but not dropped, so it can be
        // used again. It is let go when the preset has no shadows at all.
        if (m.quality.shadowMapSize > 0 && m.lighting.hasSun && m.lighting.sunShadows)
        {
            glm::ivec2 leadSize =
                lead->targetTexture ? glm::ivec2(lead->targetTexture->Width(), lead->targetTexture->Height())
                                    : size;
            float aspect =
                leadSize.y > 0 ? static_cast<float>(leadSize.x) / static_cast<float>(leadSize.y) : 1.0f;
            m.RenderShadowMap(m.MakeView(*lead, aspect));
        }
        else if (m.quality.shadowMapSize == 0)
            m.DropShadowMap();
    }
    else
        m.shadowValid = false;
    m_Stats.shadowMs += m.Lap();

    bool fxaa = false;
    bool anyScreen = false;
    for (Camera* c : cameras)
        if (!c->targetTexture)
        {
            anyScreen = true;
            // At half resolution the scaled-up picture is soft already: no FXAA there.
            if (auto* f = c->Owner().GetComponent<FxaaFilter>();
                f && f->Enabled() && m.quality.resolutionScale > 0.6f)
                fxaa = true;
        }
    float scale = std::clamp(m.quality.resolutionScale, 0.25f, 1.0f);
    // Adding 0.5 before the cut to whole numbers rounds to the nearest: 1366 by 768 at 0.7 becomes
    // 956 by 538. The lower bound of 1 keeps a tiny window from asking for an empty target.
    glm::ivec2 sceneSize = glm::max(glm::ivec2(glm::vec2(size) * scale + 0.5f), glm::ivec2(1));
    // FXAA needs the picture as a texture to read from, so it goes offscreen even at full
    // resolution. Otherwise a matching size draws straight to the output.
    bool offscreen = anyScreen && size.x > 0 && size.y > 0 && (fxaa || sceneSize != size);
    if (offscreen &&
        (!m.sceneTarget || m.sceneTarget->Width() != sceneSize.x || m.sceneTarget->Height() != sceneSize.y))
        m.sceneTarget = std::make_unique<RenderTarget>(sceneSize.x, sceneSize.y);
    m_Stats.sceneSize = offscreen ? sceneSize : size;
    m_Stats.fxaa = offscreen && fxaa;

    // Cameras with a texture share this depth order, so one with a lower depth has its picture
    // ready for those after it. They use their target's full size; resolution scaling applies to
    // screen cameras alone.
    for (Camera* c : cameras)
    {
        if (c->targetTexture)
            m.DrawCamera(*c, c->targetTexture->Framebuffer(),
                         {c->targetTexture->Width(), c->targetTexture->Height()});
        else if (size.x > 0 && size.y > 0)
            m.DrawCamera(*c, offscreen ? m.sceneTarget->Framebuffer() : output, offscreen ? sceneSize : size);
    }
    // Restarts the clock so that resolveMs covers nothing but the final copy.
    m.Lap();
    if (offscreen)
        m.Resolve(output, size, fxaa);
    else if (!anyScreen && size.x > 0 && size.y > 0)
    {
        // Nothing looks at the scene: a black frame under the interface.
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    m_Stats.resolveMs += m.Lap();

    // Leave the state the interface expects.
    glBindFramebuffer(GL_FRAMEBUFFER, output);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    // Unbinds the shadow map from unit 1 and then goes back to unit 0, so that later texture binds
    // land there.
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glUseProgram(0);
}

// Draws one camera into the given target outside the normal frame. The camera's own target is
// replaced for the duration and put back, and the shadow map is fitted to this camera rather than
// to a lead camera.
void SceneRenderer::RenderCamera(Camera& camera, RenderTarget& target)
{
    RenderTarget* saved = camera.targetTexture;
    camera.targetTexture = &target;
    m_Stats = {};
    Impl& m = *m_Impl;
    m.BeginFrame();
    m.shadowValid = false;
    if (m.quality.shadowMapSize > 0 && m.lighting.hasSun && m.lighting.sunShadows)
        m.RenderShadowMap(
            m.MakeView(camera, static_cast<float>(target.Width()) / static_cast<float>(target.Height())));
    m.DrawCamera(camera, target.Framebuffer(), {target.Width(), target.Height()});
    camera.targetTexture = saved;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    glUseProgram(0);
}

std::vector<std::uint8_t> SceneRenderer::ReadPixels()
{
    glm::ivec2 size = OutputSize();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Output ? m_Output->Framebuffer() : 0);
    // A negative size counts as 0, which would otherwise turn into a huge unsigned number when the
    // buffers are allocated.
    auto w = static_cast<std::size_t>(std::max(size.x, 0)), h = static_cast<std::size_t>(std::max(size.y, 0));
    std::vector<std::uint8_t> bottomUp(w * h * 4), pixels(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // Rows arrive bottom first and are copied in reverse, so that the result starts with the top
    // row.
    for (std::size_t y = 0; y < h; ++y)
        std::copy_n(&bottomUp[(h - 1 - y) * w * 4], w * 4, &pixels[y * w * 4]);
    return pixels;
}

void SceneRenderer::SaveScreenshot(const std::string& path)
{
    glm::ivec2 size = OutputSize();
    auto pixels = ReadPixels();
    // The frame is opaque whatever the blending left in its alpha.
    for (std::size_t i = 3; i < pixels.size(); i += 4)
        pixels[i] = 255;
    // The size is tested first, so an empty picture is never passed to the PNG writer and ends in
    // the same exception as a failed write.
    if (size.x <= 0 || size.y <= 0 ||
        !stbi_write_png(path.c_str(), size.x, size.y, 4, pixels.data(), size.x * 4))
        throw Exception(fmt::format("Screenshot '{}' could not be written.", path));
}

} // namespace engine
