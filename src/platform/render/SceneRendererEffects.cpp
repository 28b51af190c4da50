/*
 * Turns particles and world text into quads whose corners are computed on the CPU in world space.
 * Both draw methods fill the shared `quads` list, set their program and blend factors, and hand
 * over to FlushQuads, which draws the list and empties it. Blending itself is not switched on
 * here, so the caller has to do that first. Glyph pages reach the GPU through PageTexture, which
 * keeps one texture per atlas.
 */
#include "platform/core/GameObject.h"
#include "platform/render/Font.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SceneRendererImpl.h"
#include "platform/render/SurfaceTexture.h"
#include "platform/render/TextMesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
/// Depths from the eye (metres) over which stretched particles fade in.
constexpr float kStreakFadeNear = 0.35f, kStreakFadeFar = 1.2f;
} // namespace

// The budget is shared through the reference: each call takes its particles out of it, so a later
// system may get fewer or none. With 100 left and 250 particles, the first 100 of the list are
// used and the budget falls to 0.
void SceneRenderer::Impl::DrawParticles(ParticleSystem& s, const glm::mat4& world, const CameraView& view,
                                        int& budget)
{
    const auto& particles = s.Particles();
    if (particles.empty() || budget <= 0)
        return;
    bool local = s.simulationSpace == ParticleSpace::Local;
    bool additive = s.blend == BlendMode::Additive;
    std::size_t count = std::min(particles.size(), static_cast<std::size_t>(budget));
    // Taken before invisible particles are skipped, so those use up budget too.
    budget -= static_cast<int>(count);
    // Blended particles go far to near; added light needs no order.
    std::vector<std::pair<float, std::size_t>> order;
    order.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        glm::vec3 p = local ? glm::vec3(world * glm::vec4(particles[i].position, 1)) : particles[i].position;
        // The key is the negated depth, so an ascending sort puts the farthest first: depths 2 and
        // 9 become -2 and -9, and -9 is drawn first.
        order.push_back({additive ? 0.0f : -glm::dot(p - view.position, view.forward), i});
    }
    if (!additive)
        std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    quads.clear();
    glm::mat3 basis(world);
    // The length of the x axis stands for the whole scale, which fits uniformly scaled objects.
    // Particles simulated in world space keep their own size.
    float scale = local ? glm::length(basis[0]) : 1.0f;
    for (auto& [d, i] : order)
    {
        const Particle& p = particles[i];
        float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        Color c = p.color * s.colorOverLifetime.Evaluate(t);
        float half = 0.5f * p.size * s.sizeOverLifetime.Evaluate(t) * scale;
        if (half <= 0 || c.a <= 0)
            continue;
        glm::vec3 pos = local ? glm::vec3(world * glm::vec4(p.position, 1)) : p.position;
        glm::vec3 a, b; // half axes of the quad
        glm::vec3 velocity = local ? basis * p.velocity : p.velocity;
        // The part of the velocity that is seen sideways. A particle flying straight at the eye
        // has almost none, and is drawn round below, which also avoids normalizing a zero vector.
        glm::vec3 across = velocity - view.forward * glm::dot(velocity, view.forward);
        if (s.renderMode == ParticleRenderMode::Stretched && glm::length(across) > 1e-3f)
        {
            // A streak passing just in front of the eye would be a blade across the screen:
            // streaks fade out within a metre of it.
            const float depth = glm::dot(pos - view.position, view.forward);
            const float near = glm::smoothstep(kStreakFadeNear, kStreakFadeFar, depth);
            if (near <= 0)
                continue;
            c.a *= near;
            // The additive shader multiplies colour by alpha, so scaling both makes the light fall
            // with the square of `near`: at 0.5 a quarter is left.
            if (additive)
                c = {c.r * near, c.g * near, c.b * near, c.a};
            glm::vec3 dir = glm::normalize(across);
            a = glm::normalize(glm::cross(view.forward, dir)) * half;
            // Half the size plus half the distance covered in `lengthScale`: a half size of 0.1 at
            // speed 10 and scale 0.05 gives 0.1 + 0.25 = 0.35.
            b = dir * (half + 0.5f * glm::length(velocity) * s.lengthScale);
        }
        else
        {
            float cs = std::cos(p.rotation), sn = std::sin(p.rotation);
            a = (view.right * cs + view.up * sn) * half;
            b = (view.up * cs - view.right * sn) * half;
        }
        std::uint32_t packed = PackColor(c);
        // An offset into the noise texture that differs between neighbours: particles 0, 1 and 2
        // get about 0.05, 0.67 and 0.39. It starts at 0.05 because the shader takes 0 as no noise.
        float noise = s.noisy ? 0.05f + std::fmod(static_cast<float>(i) * 0.618034f, 0.9f) : 0.0f;
        glm::vec3 corners[4] = {pos - a + b, pos + a + b, pos + a - b, pos - a - b};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {0, 0, 1, 1};
        for (int k = 0; k < 4; ++k)
            quads.push_back(
                {corners[k].x, corners[k].y, corners[k].z, packed, us[k], vs[k], s.softness, noise});
    }
    // Must be counted before FlushQuads, which empties the list.
    stats->particles += static_cast<int>(quads.size() / 4);
    GlProgram& program = additive ? *particleAdd : *particleAlpha;
    program.Use();
    SetShared(program, view);
    // Additive colour arrives already multiplied by alpha, hence the plain GL_ONE. Both modes
    // leave the target's alpha as it was.
    if (additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDisable(GL_CULL_FACE);
    const SurfaceTexture* noise = s.noisy ? SurfaceTexture::Get(engine::Surface::Noise) : nullptr;
    FlushQuads(program, noise ? noise->Handle() : 0);
}

// Texture names belong to the context that made them, so a changed generation means making a new
// texture, without deleting the old name.
unsigned SceneRenderer::Impl::PageTexture(const GlyphAtlas& atlas)
{
    Page& p = pages[&atlas];
    if (!p.texture || p.generation != GraphicsContext::Generation())
    {
        glGenTextures(1, &p.texture);
        glBindTexture(GL_TEXTURE_2D, p.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        p.generation = GraphicsContext::Generation();
        // Makes the version check below fill the new, still empty texture.
        p.version = -1;
    }
    if (p.version != atlas.Version())
    {
        glBindTexture(GL_TEXTURE_2D, p.texture);
        // Pixels are single bytes in tightly packed rows; the default alignment of 4 would skew a
        // page whose width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas.Pixels().data());
        p.version = atlas.Version();
    }
    return p.texture;
}

void SceneRenderer::Impl::DrawText(TextMesh& t, const glm::mat4& world, const CameraView& view)
{
    const TextLayout& layout = t.Layout();
    if (!layout.font || layout.glyphs.empty())
        return;
    float scale = t.WorldScale();
    glm::vec3 origin(world[3]);
    glm::vec3 right, up;
    if (t.faceCamera)
    {
        // Facing text takes only its size from the object, so the object's rotation does not
        // matter.
        float s = glm::length(glm::vec3(world[0]));
        right = view.right * s;
        up = view.up * s;
    }
    else
    {
        right = glm::vec3(world[0]);
        up = glm::vec3(world[1]);
    }
    // The block's anchor point sits on the object's origin.
    float ox = t.alignment == HorizontalAlign::Left     ? 0
               : t.alignment == HorizontalAlign::Center ? -layout.size.x * 0.5f
                                                        : -layout.size.x;
    // A block 4 high anchored in the middle gets -2 and so spans -2 to 2 around the origin.
    float oy = t.anchor == VerticalAlign::Top      ? 0
               : t.anchor == VerticalAlign::Middle ? -layout.size.y * 0.5f
                                                   : -layout.size.y;
    const auto& pages = layout.font->Pages();
    text->Use();
    SetShared(*text, view);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Text fixed in the world is hidden from behind, where it would read mirrored.
    if (t.faceCamera)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    // One draw per atlas page that the text uses.
    for (std::size_t page = 0; page < pages.size(); ++page)
    {
        quads.clear();
        for (const auto& g : layout.glyphs)
        {
            if (g.page != static_cast<int>(page))
                continue;
            float x0 = (g.min.x - layout.origin.x + ox) * scale,
                  x1 = (g.max.x - layout.origin.x + ox) * scale;
            // Layout y grows downwards and `up` points upwards, hence the minus sign.
            float y0 = -(g.min.y - layout.origin.y + oy) * scale,
                  y1 = -(g.max.y - layout.origin.y + oy) * scale;
            std::uint32_t c = PackColor(g.color);
            glm::vec3 corners[4] = {origin + right * x0 + up * y0, origin + right * x1 + up * y0,
                                    origin + right * x1 + up * y1, origin + right * x0 + up * y1};
            float us[4] = {g.uv0.x, g.uv1.x, g.uv1.x, g.uv0.x}, vs[4] = {g.uv0.y, g.uv0.y, g.uv1.y, g.uv1.y};
            for (int k = 0; k < 4; ++k)
                quads.push_back({corners[k].x, corners[k].y, corners[k].z, c, us[k], vs[k], 0, 0});
        }
        if (quads.empty())
            continue;
        // Counted for each page drawn, so a text spread over two pages adds two.
        ++stats->texts;
        FlushQuads(*text, PageTexture(*pages[page]));
    }
}

} // namespace engine
