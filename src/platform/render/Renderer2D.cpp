/*
 * Collects quads on the CPU and draws them in batches with one shader that handles solid, textured
 * and glyph quads. The public draw calls all end in Quad, which appends four vertices, and Flush
 * sends them in one indexed draw call. Anything that is not stored per vertex, such as the
 * texture, the scissor box or the framebuffer, must not change while quads are waiting, so the
 * methods that change it mid-frame flush first. Begin must come before drawing because it sets the
 * target, the viewport and the blend state that Flush relies on; End draws what is left.
 */
#include "platform/render/Renderer2D.h"

#include "platform/core/Errors.h"
#include "platform/render/Font.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstddef>
#include <map>

namespace engine
{
namespace
{
// One batch holds 8192 quads, which is 32768 vertices. The index buffer is built once for this
// count, so raising it means checking the 16-bit index range too.
constexpr std::size_t kMaxQuads = 8192;

// Positions arrive in target pixels and become clip coordinates with y turned over. On a target
// 800 wide and 600 high, pixel (200, 0) becomes (-0.5, 1), a quarter of the way along the top
// edge.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_border;
layout(location = 4) in vec2 a_local;
layout(location = 5) in vec4 a_shape;
layout(location = 6) in float a_mode;
uniform vec2 u_size;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_border;
out vec2 v_local;
out vec4 v_shape;
out float v_mode;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_border = a_border;
    v_local = a_local;
    v_shape = a_shape;
    v_mode = a_mode;
    gl_Position = vec4(a_pos.x / u_size.x * 2.0 - 1.0, 1.0 - a_pos.y / u_size.y * 2.0, 0.0, 1.0);
}
)";

// Shapes are signed distances from a rounded box: coverage is half a pixel either side of
// the edge, which antialiases corners and borders alike.
const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_border;
in vec2 v_local;
in vec4 v_shape;
in float v_mode;
uniform sampler2D u_tex;
out vec4 o_color;
float RoundBox(vec2 p, vec2 half_size, float r) {
    vec2 q = abs(p) - half_size + r;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
}
void main() {
    vec4 c = v_color;
    if (v_mode > 1.5)
        c.a *= texture(u_tex, v_uv).r;
    else if (v_mode > 0.5)
        c *= texture(u_tex, v_uv);
    if (v_shape.x > 0.0) {
        float d = RoundBox(v_local, v_shape.xy, v_shape.z);
        if (v_shape.w > 0.0)
            c = mix(v_border, c, clamp(0.5 - (d + v_shape.w), 0.0, 1.0));
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    o_color = c;
}
)";

// Returns a shader the caller must delete. On failure it reads the log before deleting the shader,
// since the log goes with it, and then throws.
GLuint Compile(GLenum type, const char* source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok)
    {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw Exception(fmt::format("The 2D shader does not compile: {}", log));
    }
    return shader;
}
} // namespace

// The attribute setup in the constructor reads this layout by offset, so fields read as one vector
// must stay adjacent: hw, hh, radius and borderWidth form a_shape. The lx and ly pair is the
// corner's offset in pixels from the rectangle's centre, and an hw of 0 tells the fragment shader
// to skip the rounded-box step.
struct Renderer2D::Vertex
{
    float x, y, u, v;
    std::uint32_t color, border;
    float lx, ly;
    float hw, hh, radius, borderWidth;
    float mode;
};

struct Renderer2D::Impl
{
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0, white = 0;
    GLint sizeLocation = -1;
    GLuint framebuffer = 0;
    std::vector<Vertex> vertices;
    // Texture of the waiting textured quads. It stays set after a flush, so the next batch with
    // the same texture does not flush again; 0 means no textured quad has come yet.
    unsigned batchTexture = 0;
    struct Page
    {
        GLuint texture = 0;
        // Starts at a value meant to differ from the atlas's own version, so that the first
        // SyncPage uploads the page.
        int version = -1;
    };
    // Keyed by the atlas's address, which is why an atlas has to stay alive and in place while
    // this renderer exists. The second map finds the atlas again from a texture name at flush
    // time.
    std::map<const GlyphAtlas*, Page> pages;
    std::map<unsigned, const GlyphAtlas*> pageOfTexture;

    unsigned PageTexture(const GlyphAtlas& atlas)
    {
        Page& p = pages[&atlas];
        if (!p.texture)
        {
            glGenTextures(1, &p.texture);
            glBindTexture(GL_TEXTURE_2D, p.texture);
            // The texture has a single level, and GL's default minifying filter expects mipmaps,
            // without which the texture would count as incomplete and sample as black.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            pageOfTexture[p.texture] = &atlas;
        }
        return p.texture;
    }

    /// Uploads an atlas page whose glyphs changed since it was last sent.
    void SyncPage(unsigned texture)
    {
        auto it = pageOfTexture.find(texture);
        // Textures that are not glyph pages, including the white one, need no upload here.
        if (it == pageOfTexture.end())
            return;
        Page& p = pages[it->second];
        if (p.version == it->second->Version())
            return;
        glBindTexture(GL_TEXTURE_2D, texture);
        // Rows of one-byte texels are packed without padding, while GL by default assumes rows
        // aligned to four bytes.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, it->second->Pixels().data());
        p.version = it->second->Version();
    }
};

Renderer2D::Renderer2D() : m_Impl(std::make_unique<Impl>())
{
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    auto& m = *m_Impl;
    m.program = glCreateProgram();
    glAttachShader(m.program, vs);
    glAttachShader(m.program, fs);
    glLinkProgram(m.program);
    // Deleting an attached shader only marks it; GL keeps it until the program that uses it is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(m.program, GL_LINK_STATUS, &ok);
    if (!ok)
        throw Exception("The 2D shader does not link.");
    m.sizeLocation = glGetUniformLocation(m.program, "u_size");
    glUseProgram(m.program);
    glUniform1i(glGetUniformLocation(m.program, "u_tex"), 0);

    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glGenBuffers(1, &m.ibo);
    std::vector<std::uint16_t> indices;
    // 16-bit indices reach 65536 vertices: 16384 quads, more than a batch holds.
    for (std::uint16_t q = 0; q < kMaxQuads; ++q)
    {
        std::uint16_t b = static_cast<std::uint16_t>(q * 4);
        // Two triangles share the diagonal from corner 0 to corner 2. Quad 1 starts at vertex 4
        // and gives 4, 5, 6, 4, 6, 7, matching the corner order that Quad writes.
        for (std::uint16_t k : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<std::uint16_t>(b + k));
    }
    // The vertex array object records this binding, so it must be made while the object is bound.
    // Flush then gets the indices by binding the vertex array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    auto attrib = [](GLuint index, GLint count, GLenum type, bool normalized, std::size_t offset)
    {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, normalized ? GL_TRUE : GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attrib(0, 2, GL_FLOAT, false, offsetof(Vertex, x));
    attrib(1, 2, GL_FLOAT, false, offsetof(Vertex, u));
    // Packed colours are read as four normalised bytes, so 255 reaches the shader as 1.0.
    attrib(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    attrib(3, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, border));
    attrib(4, 2, GL_FLOAT, false, offsetof(Vertex, lx));
    attrib(5, 4, GL_FLOAT, false, offsetof(Vertex, hw));
    attrib(6, 1, GL_FLOAT, false, offsetof(Vertex, mode));
    glBindVertexArray(0);

    // A single white texel is bound for batches in which no textured quad has set a texture.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m.white);
    glBindTexture(GL_TEXTURE_2D, m.white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    m.vertices.reserve(kMaxQuads * 4);
}

Renderer2D::~Renderer2D()
{
    auto& m = *m_Impl;
    for (auto& [atlas, page] : m.pages)
        glDeleteTextures(1, &page.texture);
    glDeleteTextures(1, &m.white);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
    glDeleteVertexArrays(1, &m.vao);
    glDeleteProgram(m.program);
}

// A given target overrides the size argument with its own. Clips and the draw-call count start
// afresh, so neither carries over from the previous frame.
void Renderer2D::Begin(glm::ivec2 size, RenderTarget* target)
{
    m_Size = size;
    m_Clips.clear();
    m_DrawCalls = 0;
    m_Impl->framebuffer = target ? target->Framebuffer() : 0;
    if (target)
        m_Size = {target->Width(), target->Height()};
    glBindFramebuffer(GL_FRAMEBUFFER, m_Impl->framebuffer);
    glViewport(0, 0, m_Size.x, m_Size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colour blends by source alpha, but alpha itself accumulates as coverage: drawing 0.5 over
    // 0.5 leaves 0.75 rather than the 0.5 that the colour factors would give.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer2D::End()
{
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void Renderer2D::Clear(Color c)
{
    // Quads already queued must reach the target before the clear, or they would be drawn on top
    // of it. The scissor test also limits glClear, so it is lifted to clear the whole target and
    // then put back.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    ApplyClip();
}

// Mode 0 is a plain colour, 1 multiplies by the texture and 2 takes coverage from the texture's
// red channel. The colours follow the corner order top left, top right, bottom right, bottom left.
// Empty rectangles are dropped, which also keeps the division by the size below from dividing by
// zero.
void Renderer2D::Quad(const Rect& rect, const Rect& uv, const Color (&colors)[4], unsigned texture, int mode,
                      float radius, float borderWidth, Color border, bool shaped)
{
    auto& m = *m_Impl;
    if (rect.Empty())
        return;
    // Mode 0 never samples, so a solid quad can join a batch whatever its texture is.
    if (mode != 0 && texture != m.batchTexture)
    {
        Flush();
        m.batchTexture = texture;
    }
    if (m.vertices.size() + 4 > kMaxQuads * 4)
        Flush();
    glm::vec2 center = rect.Center();
    glm::vec2 half = rect.Size() * 0.5f;
    // The radius cannot exceed half the shorter side: a 20 by 10 rectangle asked for 8 gets 5,
    // which makes its ends half circles.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // A shaped quad reaches one pixel past its rectangle so that the edge's soft half lands.
    Rect q = shaped ? Rect{rect.min - 1.0f, rect.max + 1.0f} : rect;
    glm::vec2 uvScale = uv.Size() / rect.Size();
    glm::vec2 corners[4] = {q.min, {q.max.x, q.min.y}, q.max, {q.min.x, q.max.y}};
    std::uint32_t packedBorder = border.Packed();
    for (int i = 0; i < 4; ++i)
    {
        glm::vec2 p = corners[i];
        // Texture coordinates are extended along with the extra pixel, so the picture keeps its
        // place inside the rectangle. A shaped rectangle 10 pixels wide with u from 0 to 1 gets
        // corners at -0.1 and 1.1.
        glm::vec2 t = uv.min + (p - rect.min) * uvScale;
        m.vertices.push_back({p.x, p.y, t.x, t.y, colors[i].Packed(), packedBorder, p.x - center.x,
                              p.y - center.y, shaped ? half.x : 0.0f, half.y, radius, borderWidth,
                              static_cast<float>(mode)});
    }
}

// Draws into whatever framebuffer and viewport are bound, then empties the batch. With nothing
// waiting it returns early, so needless calls cost no draw call.
void Renderer2D::Flush()
{
    auto& m = *m_Impl;
    if (m.vertices.empty())
        return;
    glUseProgram(m.program);
    glUniform2f(m.sizeLocation, static_cast<float>(m_Size.x), static_cast<float>(m_Size.y));
    glBindVertexArray(m.vao);
    glActiveTexture(GL_TEXTURE0);
    unsigned texture = m.batchTexture ? m.batchTexture : m.white;
    // The atlas is uploaded at draw time rather than when text is queued, so glyphs added to the
    // page in between are included.
    m.SyncPage(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(Vertex)),
                 m.vertices.data(), GL_STREAM_DRAW);
    // Four vertices make six indices: 8 waiting vertices are 2 quads, drawn with 12 indices.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m.vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    m.vertices.clear();
    ++m_DrawCalls;
}

void Renderer2D::DrawRect(const Rect& rect, Color color)
{
    const Color c[4] = {color, color, color, color};
    Quad(rect, {}, c, 0, 0, 0, 0, Color::Clear(), false);
}

void Renderer2D::DrawGradient(const Rect& rect, Color tl, Color tr, Color br, Color bl)
{
    const Color c[4] = {tl, tr, br, bl};
    Quad(rect, {}, c, 0, 0, 0, 0, Color::Clear(), false);
}

void Renderer2D::DrawRoundedRect(const Rect& rect, float radius, Color fill, float borderWidth, Color border)
{
    const Color c[4] = {fill, fill, fill, fill};
    Quad(rect, {}, c, 0, 0, radius, borderWidth, border, true);
}

void Renderer2D::DrawTexture(const Texture& texture, const Rect& rect, Color tint, const Rect& uv,
                             float radius)
{
    const Color c[4] = {tint, tint, tint, tint};
    // For a texture stored upside down v is mirrored, so the full range becomes 1 to 0. The
    // rectangle then has a negative height, which Quad's interpolation accepts because it only
    // multiplies by it.
    Rect t = uv;
    if (texture.FlippedY())
        t = {{uv.min.x, 1 - uv.min.y}, {uv.max.x, 1 - uv.max.y}};
    Quad(rect, t, c, texture.Handle(), 1, radius, 0, Color::Clear(), radius > 0);
}

// Cuts the rectangle and the texture at the same four lines per axis and draws the nine matching
// pieces.
void Renderer2D::DrawNineSlice(const Texture& texture, const Rect& rect, glm::vec4 borders, Color tint,
                               float scale)
{
    glm::vec2 size = texture.Size();
    // Corners shrink together when the rectangle is smaller than they are.
    float fit = std::min({1.0f, rect.Width() / std::max(1.0f, (borders.x + borders.z) * scale),
                          rect.Height() / std::max(1.0f, (borders.y + borders.w) * scale)});
    float xs[4] = {rect.min.x, rect.min.x + borders.x * scale * fit, rect.max.x - borders.z * scale * fit,
                   rect.max.x};
    float ys[4] = {rect.min.y, rect.min.y + borders.y * scale * fit, rect.max.y - borders.w * scale * fit,
                   rect.max.y};
    // Texture cuts depend on the border sizes alone, not on scale or fit, so shrunken corners
    // still show their whole artwork.
    float us[4] = {0, borders.x / size.x, 1 - borders.z / size.x, 1};
    float vs[4] = {0, borders.y / size.y, 1 - borders.w / size.y, 1};
    // A zero border gives pieces without area, which Quad discards.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            DrawTexture(texture, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, tint,
                        {{us[x], vs[y]}, {us[x + 1], vs[y + 1]}});
}

void Renderer2D::DrawText(const TextLayout& layout, glm::vec2 topLeft, float alpha)
{
    if (!layout.font)
        return;
    const auto& pages = layout.font->Pages();
    for (const auto& g : layout.glyphs)
    {
        // Glyphs without a valid page are skipped and the rest of the text is still drawn.
        if (g.page < 0 || static_cast<std::size_t>(g.page) >= pages.size())
            continue;
        // Every atlas page has its own texture, so text that alternates between pages flushes at
        // each change.
        unsigned texture = m_Impl->PageTexture(*pages[static_cast<std::size_t>(g.page)]);
        Color color = g.color.WithAlpha(g.color.a * alpha);
        const Color c[4] = {color, color, color, color};
        Quad({topLeft + g.min, topLeft + g.max}, {g.uv0, g.uv1}, c, texture, 2, 0, 0, Color::Clear(), false);
    }
}

void Renderer2D::PushClip(const Rect& rect)
{
    // The scissor box is global GL state, so quads queued under the old clip must be drawn before
    // it changes.
    Flush();
    m_Clips.push_back(m_Clips.empty() ? rect : m_Clips.back().Intersect(rect));
    ApplyClip();
}

void Renderer2D::PopClip()
{
    Flush();
    // A pop without a matching push leaves drawing unclipped.
    if (!m_Clips.empty())
        m_Clips.pop_back();
    ApplyClip();
}

Rect Renderer2D::CurrentClip() const
{
    return m_Clips.empty() ? Rect{{0, 0}, glm::vec2(m_Size)} : m_Clips.back();
}

void Renderer2D::ApplyClip()
{
    if (m_Clips.empty())
    {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& r = m_Clips.back();
    glEnable(GL_SCISSOR_TEST);
    // Edges round outwards so that partly covered pixels are kept: 10.3 to 20.2 becomes 10 to 21.
    // On a target 600 high, rows 100 to 200 from the top give a box starting at 400 from the
    // bottom.
    int x0 = static_cast<int>(std::floor(r.min.x)), x1 = static_cast<int>(std::ceil(r.max.x));
    int y0 = static_cast<int>(std::floor(r.min.y)), y1 = static_cast<int>(std::ceil(r.max.y));
    // Scissor boxes count rows from the bottom.
    glScissor(x0, m_Size.y - y1, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

std::vector<std::uint8_t> Renderer2D::ReadPixels()
{
    // Quads still waiting are drawn first so that they appear in the result.
    Flush();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Impl->framebuffer);
    auto w = static_cast<std::size_t>(m_Size.x), h = static_cast<std::size_t>(m_Size.y);
    std::vector<std::uint8_t> bottomUp(w * h * 4), pixels(w * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Size.x, m_Size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // GL returns the bottom row first, so the rows are copied in reverse order.
    for (std::size_t y = 0; y < h; ++y)
        std::copy_n(&bottomUp[(h - 1 - y) * w * 4], w * 4, &pixels[y * w * 4]);
    return pixels;
}

void Renderer2D::SaveScreenshot(const std::string& path)
{
    auto pixels = ReadPixels();
    if (!stbi_write_png(path.c_str(), m_Size.x, m_Size.y, 4, pixels.data(), m_Size.x * 4))
        throw Exception(fmt::format("Screenshot '{}' could not be written.", path));
}

} // namespace engine
