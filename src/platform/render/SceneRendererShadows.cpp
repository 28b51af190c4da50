/*
 * Draws the sun's depth map and the soft discs under objects, and sends the shared quad list to
 * the GPU. RenderShadowMap fits a light box around the near part of the camera's view, draws the
 * casters into it, and leaves the matrix, offsets and fade distances in the Impl's fields for
 * shading. It leaves its own framebuffer and viewport bound, so the caller must set both again
 * before drawing colour. FlushQuads serves the blobs here as well as particles and text, and
 * expects the program and blend state to be set already.
 */
#include "platform/core/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SceneRendererImpl.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// Metres beyond the shadowed sphere from which a caster (a tall house under a low sun) may
// still throw its shadow into it.
constexpr float kCasterReach = 12;
} // namespace

// Zeroing the size makes the next RenderShadowMap see a mismatch and build the map again. The
// names are zeroed too, so a second call deletes nothing.
void SceneRenderer::Impl::DropShadowMap()
{
    if (shadowFramebuffer)
        glDeleteFramebuffers(1, &shadowFramebuffer);
    if (shadowTexture)
        glDeleteTextures(1, &shadowTexture);
    shadowFramebuffer = shadowTexture = 0;
    shadowSize = 0;
}

// Needs a `shadowMapSize` above zero, since the texel size is divided by it.
void SceneRenderer::Impl::RenderShadowMap(const CameraView& view)
{
    int size = quality.shadowMapSize;
    // The texture and framebuffer are kept from frame to frame and rebuilt only when the quality
    // level asks for another size.
    if (shadowSize != size)
    {
        if (shadowFramebuffer)
            glDeleteFramebuffers(1, &shadowFramebuffer);
        if (shadowTexture)
            glDeleteTextures(1, &shadowTexture);
        glGenTextures(1, &shadowTexture);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // With comparison on, a lookup returns how much of the spot is lit rather than a depth,
        // which is what the surface shader's sampler2DShadow needs.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        GLenum none = GL_NONE;
        // There is no colour attachment, so colour output is turned off for this framebuffer.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        shadowSize = size;
    }

    // A sphere around the part of the view that receives shadows, so that the map keeps its
    // size as the camera turns; its centre moves in whole texels, so edges do not crawl.
    float reach = std::min(quality.shadowDistance, view.farPlane);
    // These are the tangents of the half angles: a 90 degree view gives 1, so at depth 10 it
    // reaches 10 to each side.
    float tanX = 1.0f / view.projection[0][0], tanY = 1.0f / view.projection[1][1];
    glm::vec3 corners[8];
    int k = 0;
    for (float d : {view.nearPlane, reach})
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                corners[k++] = view.position + view.forward * d + view.right * (sx * tanX * d) +
                               view.up * (sy * tanY * d);
    glm::vec3 center(0);
    for (auto& c : corners)
        center += c / 8.0f;
    float radius = 0;
    for (auto& c : corners)
        radius = std::max(radius, glm::length(c - center));
    // Rounding up absorbs small float differences in the corners, which would otherwise change the
    // texel size between frames: 23.4 and 23.6 both give 24.
    radius = std::ceil(radius);
    glm::vec3 sun = lighting.sunDir;
    // A sun almost straight overhead is parallel to the y axis, and lookAt cannot build a basis
    // from parallel vectors.
    glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Casters up to this far behind the sphere still throw their shadow into it.
    const float behind = 60;
    glm::mat4 lightView = glm::lookAtLH(center - sun * (radius + behind), center, up);
    float texel = 2 * radius / static_cast<float>(size);
    glm::vec4 origin = lightView * glm::vec4(center, 1);
    glm::vec2 snapped = glm::floor(glm::vec2(origin) / texel) * texel;
    lightView = glm::translate(glm::mat4(1), glm::vec3(snapped - glm::vec2(origin), 0)) * lightView;
    // The eye sits `radius + behind` before the centre, so the sphere fills the far end of the
    // depth range. With radius 24 the range is 0 to 108 and the sphere takes 60 to 108.
    glm::mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2 * radius + behind);
    glm::mat4 lightViewProj = projection * lightView;

    CameraView light;
    light.viewProj = lightViewProj;
    // Transposing makes m[i] a row of the matrix. The w row plus or minus another row gives a clip
    // plane that is positive inside, and dividing by the normal's length turns its values into
    // metres.
    glm::mat4 m = glm::transpose(lightViewProj);
    light.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (auto& p : light.planes)
        p /= glm::length(glm::vec3(p));

    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, size, size);
    // The clear below obeys both the scissor box and the depth mask, so either one left over from
    // an earlier pass could keep old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes stored depths away from the sun, so that lit surfaces do not shadow themselves in
    // stripes.
    glPolygonOffset(1.5f, 3.0f);
    depth->Use();
    glUniformMatrix4fv(depth->Location(Uniform::ViewProj), 1, GL_FALSE, &lightViewProj[0][0]);
    for (const MeshRenderer* r : RenderRegistry::Get().renderers)
    {
        // Only opaque meshes on a layer that the camera sees cast shadows. Layer 5 tests bit 5 of
        // the mask.
        if (!r->castShadows || !r->mesh || !r->material || r->mesh->IndexCount() == 0 ||
            r->material->blend != BlendMode::Opaque || !(view.mask >> (r->Owner().Layer() & 31) & 1u))
            continue;
        glm::mat4 world = World(r->GetTransform());
        Bounds bounds = r->mesh->LocalBounds().Transformed(world);
        // Within the light's box, and near enough the receiving sphere to throw a shadow into it.
        glm::vec3 nearest = glm::clamp(center, bounds.min, bounds.max);
        // The nearest point is the centre itself when the box contains it, giving distance 0. With
        // radius 24, boxes more than 36 away are skipped.
        if (!light.Visible(bounds) || glm::length(nearest - center) > radius + kCasterReach)
            continue;
        // Shadows are soft enough for the low-detail version at any distance.
        Mesh& mesh = r->lowDetailMesh && r->lowDetailMesh->IndexCount() > 0 ? *r->lowDetailMesh : *r->mesh;
        // Has to come before GpuState is read, as it makes the buffers.
        UploadMesh(mesh);
        if (!mesh.GpuState().vao)
            continue;
        glUniformMatrix4fv(depth->Location(Uniform::Model), 1, GL_FALSE, &world[0][0]);
        const auto& cells = mesh.GpuState().cells;
        // A mesh without cells is drawn whole, and the loop below then does nothing. Otherwise
        // each cell is tested by itself.
        if (cells.empty())
        {
            DrawElements(mesh);
            ++stats->drawCalls;
        }
        for (const MeshCell& cell : cells)
        {
            Bounds cb = cell.bounds.Transformed(world);
            if (!light.Visible(cb) ||
                glm::length(glm::clamp(center, cb.min, cb.max) - center) > radius + kCasterReach)
                continue;
            DrawElements(mesh, &cell);
            ++stats->drawCalls;
        }
        ++stats->shadowCasters;
    }
    // Offset and colour mask are put back; culling, blending and the depth function stay as set
    // above.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Maps clip space from -1..1 to 0..1, the range of texture coordinates and stored depth.
    glm::mat4 bias =
        glm::translate(glm::mat4(1), glm::vec3(0.5f)) * glm::scale(glm::mat4(1), glm::vec3(0.5f));
    shadowMatrix = bias * lightViewProj;
    shadowTexel = 1.0f / static_cast<float>(size);
    // In world units: radius 24 at size 2048 has texels of about 0.023, giving an offset of 0.028.
    shadowNormalOffset = texel * 1.2f;
    shadowFadeStart = reach * 0.8f;
    shadowFadeEnd = reach;
    shadowValid = true;
    stats->shadowMapSize = size;
}

void SceneRenderer::Impl::DrawBlobShadows(const CameraView& view)
{
    quads.clear();
    for (const BlobShadow* b : RenderRegistry::Get().blobShadows)
    {
        if (!(view.mask >> (b->Owner().Layer() & 31) & 1u) || b->radius <= 0)
            continue;
        glm::vec3 p = glm::vec3(World(b->GetTransform())[3]);
        // NaN stands for no known ground: the disc then lies at the object's own height with full
        // opacity.
        float ground = std::isnan(b->groundHeight) ? p.y : b->groundHeight;
        // Reaches 1 at four radii above the ground, where the blob vanishes. With radius 0.5 and 1
        // m of height it is 0.5: half the opacity and a radius of 0.425.
        float rise = std::max(p.y - ground, 0.0f) / (b->radius * 4);
        float fade = std::clamp(1 - rise, 0.0f, 1.0f);
        if (fade <= 0 || glm::length(p - view.position) > view.farPlane)
            continue;
        float r = b->radius * (1 - 0.3f * std::min(rise, 1.0f));
        float y = ground + b->height;
        std::uint32_t c = PackColor({1, 1, 1, b->opacity * fade});
        quads.push_back({p.x - r, y, p.z + r, c, 0, 0, 0, 0});
        quads.push_back({p.x + r, y, p.z + r, c, 1, 0, 0, 0});
        quads.push_back({p.x + r, y, p.z - r, c, 1, 1, 0, 0});
        quads.push_back({p.x - r, y, p.z - r, c, 0, 1, 0, 0});
        ++stats->blobShadows;
    }
    if (quads.empty())
        return;
    blob->Use();
    SetShared(*blob, view);
    glm::vec3 tint = lighting.ambientGround * 0.15f;
    glUniform3f(blob->Location(Uniform::Tint), tint.x, tint.y, tint.z);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the disc towards the eye, so that it does not flicker against the ground it lies on.
    glPolygonOffset(-1.0f, -2.0f);
    FlushQuads(*blob, 0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void SceneRenderer::Impl::FlushQuads(GlProgram& program, unsigned texture)
{
    (void)program;
    if (quads.empty())
        return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    // 16384 quads have 65536 vertices, the most that 16-bit indices can address. Each batch is
    // uploaded to the start of the buffer, so the same indices serve every batch.
    constexpr std::size_t kMaxQuads = 16384;
    for (std::size_t start = 0; start < quads.size(); start += kMaxQuads * 4)
    {
        std::size_t count = std::min(quads.size() - start, kMaxQuads * 4);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(QuadVertex)), &quads[start],
                     GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++stats->drawCalls;
        // Four vertices make two triangles, hence half the vertex count.
        stats->triangles += static_cast<int>(count / 2);
    }
    quads.clear();
}

} // namespace engine
