#include "platform/render/SurfaceTexture.h"

#include "platform/render/LatticeHash.h"

#include "platform/core/StaticReset.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/StreetSheet.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine
{
namespace
{
std::array<std::unique_ptr<SurfaceTexture>, static_cast<std::size_t>(Surface::Count)> g_Textures;
const bool g_Registered = StaticReset::Register(
    []
    {
        for (auto& t : g_Textures)
            t.reset();
    });

constexpr const char* kNames[] = {"none",  "noise", "grain", "planks",  "sand",   "concrete",
                                  "metal", "grid",  "brick", "plaster", "panels", "street"};

/// 0 below `a`, 1 above `b`, smooth between.
float Ramp(float a, float b, float x)
{
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Smooth(float t)
{
    return t * t * (3 - 2 * t);
}

/// Value noise that repeats every `px` cells across and `py` cells down.
float ValueNoise2(float x, float y, int px, int py, int seed)
{
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    auto at = [&](int ix, int iy)
    {
        ix = ((ix % px) + px) % px;
        iy = ((iy % py) + py) % py;
        return LatticeHash(ix, iy, seed);
    };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

/// Fractal noise over [0,1)^2 that tiles, `cx` by `cy` cells at the coarsest octave: long
/// streaks when one is much larger than the other.
float Streaks(float u, float v, int cx, int cy, int octaves, int seed)
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o)
    {
        sum += amp * ValueNoise2(u * static_cast<float>(cx), v * static_cast<float>(cy), cx, cy, seed + o);
        norm += amp;
        amp *= 0.5f;
        cx *= 2;
        cy *= 2;
    }
    return sum / norm;
}

/// Value noise that repeats every `period` lattice cells.
float ValueNoise(float x, float y, int period, int seed)
{
    int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    auto at = [&](int ix, int iy)
    {
        ix = ((ix % period) + period) % period;
        iy = ((iy % period) + period) % period;
        return LatticeHash(ix, iy, seed);
    };
    float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

/// Fractal noise over [0,1)^2 that tiles; `base` cells across at the coarsest octave.
float Fbm(float u, float v, int base, int octaves, int seed)
{
    float sum = 0, amp = 0.5f, norm = 0;
    int cells = base;
    for (int o = 0; o < octaves; ++o)
    {
        sum +=
            amp * ValueNoise(u * static_cast<float>(cells), v * static_cast<float>(cells), cells, seed + o);
        norm += amp;
        amp *= 0.5f;
        cells *= 2;
    }
    return sum / norm;
}

struct Rgb
{
    float r, g, b;
};

Rgb Grey(float v)
{
    return {v, v, v};
}

/// Each generator gives the detail at (u, v) in [0,1); 0.5 leaves the colour as it is.
Rgb Generate(Surface s, float u, float v)
{
    switch (s)
    {
    case Surface::Noise:
        return Grey(0.5f + (Fbm(u, v, 4, 5, 11) - 0.5f) * 0.5f);
    case Surface::Grain:
        return Grey(0.5f + (Fbm(u, v, 32, 3, 21) - 0.5f) * 0.35f +
                    (LatticeHash(static_cast<int>(u * 256), static_cast<int>(v * 256), 5) - 0.5f) * 0.08f);
    case Surface::Planks:
    {
        // Four boards across, their ends staggered; long grain streaks and dark seams.
        float fu = u * 4;
        int board = static_cast<int>(std::floor(fu));
        float across = fu - static_cast<float>(board);
        float shifted = v + LatticeHash(board, 0, 31) * 0.7f;
        float along = shifted - std::floor(shifted);
        float tone = 0.88f + LatticeHash(board, static_cast<int>(std::floor(shifted)), 32) * 0.22f;
        float grain = Streaks(u, v, 8, 1, 3, 33);
        float streak = 0.5f + 0.5f * std::sin((across * 9 + grain * 6) * 3.14159f);
        float value = tone * (0.46f + 0.06f * streak + (Fbm(u, v, 16, 2, 34) - 0.5f) * 0.06f);
        float seam = std::min(across, 1 - across) * 4 * 64; // in texels of a 256 image
        float end = std::min(along, 1 - along) * 256;
        if (seam < 1.5f || end < 1.2f)
            value *= 0.55f;
        else if (seam < 3)
            value *= 0.85f;
        // A knot now and then.
        float kx = LatticeHash(board, 7, 35), ky = LatticeHash(board, 8, 35);
        float kd = std::hypot((across - kx) * 1.0f, (along - ky) * 4.0f);
        if (kd < 0.12f)
            value *= 0.8f + kd * 1.5f;
        return {value * 1.04f, value, value * 0.94f};
    }
    case Surface::Sand:
    {
        float ripple = 0.5f + 0.5f * std::sin((v * 10 + Fbm(u, v, 4, 3, 41) * 3) * 6.28318f);
        float speck = LatticeHash(static_cast<int>(u * 256), static_cast<int>(v * 256), 42);
        float value = 0.47f + ripple * 0.04f + (Fbm(u, v, 16, 3, 43) - 0.5f) * 0.08f + (speck - 0.5f) * 0.1f;
        return {value * 1.02f, value, value * 0.96f};
    }
    case Surface::Concrete:
    {
        float blotch = Fbm(u, v, 4, 5, 51);
        float value = 0.44f + (blotch - 0.5f) * 0.24f;
        float pits = LatticeHash(static_cast<int>(u * 128), static_cast<int>(v * 128), 52);
        if (pits > 0.985f)
            value *= 0.7f;
        // A thin crack where a stretched noise crosses its middle.
        float crack = std::abs(Fbm(u, v, 3, 4, 53) - 0.5f);
        if (crack < 0.006f)
            value *= 0.72f;
        // Slab joints every half tile.
        float ju = std::fmod(u * 2, 1.0f), jv = std::fmod(v * 2, 1.0f);
        if (std::min({ju, 1 - ju, jv, 1 - jv}) * 128 < 1.0f)
            value *= 0.75f;
        return Grey(value);
    }
    case Surface::Metal:
    {
        float brushed = Streaks(u, v, 2, 64, 3, 61);
        float value = 0.5f + (brushed - 0.5f) * 0.16f + (Fbm(u, v, 4, 3, 62) - 0.5f) * 0.1f;
        float scratch = std::abs(Streaks(u, v, 8, 2, 2, 63) - 0.5f);
        if (scratch < 0.004f)
            value += 0.08f;
        return {value * 0.98f, value, value * 1.03f};
    }
    case Surface::Grid:
    {
        // Light tiles, thin lines every quarter tile and a bold line around the tile.
        float value = 0.55f + (Fbm(u, v, 8, 2, 71) - 0.5f) * 0.04f;
        auto line = [](float t, float cells)
        {
            float f = t * cells;
            f = f - std::floor(f);
            return std::min(f, 1 - f) / cells;
        };
        if (line(u, 1) * 256 < 2.5f || line(v, 1) * 256 < 2.5f)
            value = 0.22f;
        else if (line(u, 4) * 256 < 1.0f || line(v, 4) * 256 < 1.0f)
            value = 0.38f;
        return Grey(value);
    }
    case Surface::Brick:
    {
        // Stretcher bond: 32 courses of 12 bricks a tile (at 0.375 tiles a metre, a brick of
        // 22 by 8 cm), each course half a brick along from the last. `v` runs up the wall.
        constexpr int kCourses = 32, kAcross = 12;
        const int px = static_cast<int>(u * 256), py = static_cast<int>(v * 256);
        const float fv = v * kCourses;
        const int course = static_cast<int>(std::floor(fv));
        const float inCourse = fv - static_cast<float>(course);
        const float fu = u * kAcross + (course % 2 == 0 ? 0.0f : 0.5f);
        const int brick = ((static_cast<int>(std::floor(fu)) % kAcross) + kAcross) % kAcross;
        const float inBrick = fu - std::floor(fu);
        // Texels to the nearest bed and head joint; a ragged edge so that the joints are not ruled.
        const float bed = std::min(inCourse, 1 - inCourse) * 256.0f / kCourses;
        const float head = std::min(inBrick, 1 - inBrick) * 256.0f / kAcross;
        const float ragged = LatticeHash(px, py, 85) * 0.7f;
        const float grain = (Fbm(u, v, 32, 2, 83) - 0.5f) * 0.08f + (LatticeHash(px, py, 84) - 0.5f) * 0.05f;
        Rgb c;
        if (bed < 0.8f + ragged || head < 1.0f + ragged)
            c = Grey(0.64f + grain * 0.6f);
        else
        {
            const float tone = 0.38f + 0.14f * LatticeHash(brick, course, 81) + grain;
            const float hue = LatticeHash(brick, course, 82) - 0.5f;
            // The arrises catch a little shade where they meet the joint.
            const float edge = bed < 2.0f || head < 2.2f ? 0.9f : 1.0f;
            c = {tone * edge * (1 + 0.1f * hue), tone * edge, tone * edge * (1 - 0.12f * hue)};
        }
        // Soot in broad patches and rain streaks running down the wall.
        const float soot = Ramp(0.5f, 0.75f, Fbm(u, v, 3, 4, 86));
        const float rain = Ramp(0.56f, 0.8f, Streaks(u, v, 16, 1, 3, 87));
        const float dark = 1 - 0.16f * soot - 0.14f * rain;
        return {c.r * dark, c.g * dark, c.b * dark};
    }
    case Surface::Plaster:
    {
        // Stucco over a storey a tile (0.3 tiles a metre), scored into blocks 0.4 m high and
        // 0.8 m long as ashlar, with hairline cracks and stains that run down from the joints.
        constexpr int kCourses = 8, kAcross = 4;
        const int px = static_cast<int>(u * 256), py = static_cast<int>(v * 256);
        float value = 0.5f + (Fbm(u, v, 24, 3, 91) - 0.5f) * 0.14f +
                      (LatticeHash(px, py, 92) - 0.5f) * 0.07f + (Fbm(u, v, 3, 4, 93) - 0.5f) * 0.2f;
        const float fv = v * kCourses;
        const int course = static_cast<int>(std::floor(fv));
        const float inCourse = fv - static_cast<float>(course);
        const float fu = u * kAcross + (course % 2 == 0 ? 0.0f : 0.5f);
        const float inBlock = fu - std::floor(fu);
        const float bed = std::min(inCourse, 1 - inCourse) * 256.0f / kCourses;
        const float head = std::min(inBlock, 1 - inBlock) * 256.0f / kAcross;
        value *= 0.96f + 0.08f * LatticeHash(static_cast<int>(std::floor(fu)) % kAcross, course, 96);
        if (bed < 1.0f || head < 1.0f)
            value *= 0.6f;
        else if (inCourse > 0.5f && bed < 2.2f)
            value *= 1.07f; // the lip over a joint catches the light
        if (std::abs(Fbm(u, v, 4, 4, 94) - 0.5f) < 0.005f)
            value *= 0.7f;
        const float run = Ramp(0.55f, 0.8f, Streaks(u, v, 12, 1, 3, 95)) * (0.3f + 0.7f * inCourse);
        value *= 1 - 0.22f * run;
        return {value * 1.01f, value, value * 0.98f};
    }
    case Surface::Panels:
    {
        // Two by two precast panels a tile (at 0.3 tiles a metre, 1.7 m each), with sunken seams,
        // four tie holes and grime washed down from the joint along each panel's top.
        const int px = static_cast<int>(u * 256), py = static_cast<int>(v * 256);
        const float pu = u * 2, pv = v * 2;
        const int iu = static_cast<int>(std::floor(pu)), iv = static_cast<int>(std::floor(pv));
        const float fu = pu - static_cast<float>(iu), fv = pv - static_cast<float>(iv);
        float value = 0.46f + 0.07f * LatticeHash(iu, iv, 101) + (Fbm(u, v, 8, 4, 102) - 0.5f) * 0.12f +
                      (LatticeHash(px, py, 104) - 0.5f) * 0.05f;
        if (LatticeHash(px / 2, py / 2, 105) > 0.988f)
            value *= 0.72f;
        const float seamU = std::min(fu, 1 - fu) * 128, seamV = std::min(fv, 1 - fv) * 128;
        if (seamU < 1.2f || seamV < 1.2f)
            value *= 0.45f;
        else if (seamU < 2.6f || seamV < 2.6f)
            value *= 0.86f;
        for (float hx : {0.14f, 0.86f})
            for (float hy : {0.14f, 0.86f})
                if (std::hypot((fu - hx) * 128, (fv - hy) * 128) < 2.2f)
                    value *= 0.55f;
        const float run = Ramp(0.5f, 0.8f, Streaks(u, v, 24, 2, 3, 103)) * Ramp(0.2f, 1.0f, fv);
        value *= 1 - 0.26f * run;
        return Grey(value);
    }
    default:
        return Grey(0.5f);
    }
}
} // namespace

const SurfaceTexture* SurfaceTexture::Get(Surface surface)
{
    if (surface == Surface::None || surface == Surface::Count)
        return nullptr;
    auto& slot = g_Textures[static_cast<std::size_t>(surface)];
    if (!slot)
        slot = std::make_unique<SurfaceTexture>(surface,
                                                surface == Surface::Street ? street::kSheetSize : kSize);
    return slot.get();
}

std::optional<Surface> SurfaceTexture::Parse(std::string_view name)
{
    for (int i = 0; i < static_cast<int>(Surface::Count); ++i)
        if (name == kNames[i])
            return static_cast<Surface>(i);
    return std::nullopt;
}

const char* SurfaceTexture::Name(Surface surface)
{
    int i = static_cast<int>(surface);
    return i >= 0 && i < static_cast<int>(Surface::Count) ? kNames[i] : "none";
}

SurfaceTexture::SurfaceTexture(Surface surface, int size) : m_Surface(surface), m_Size(size)
{
    if (surface == Surface::Street)
    {
        m_Size = street::kSheetSize;
        m_Pixels = PaintStreetSheet();
        return;
    }
    m_Pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    auto byte = [](float v)
    { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            Rgb c = Generate(surface, u, v);
            std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) *
                4;
            m_Pixels[i] = byte(c.r);
            m_Pixels[i + 1] = byte(c.g);
            m_Pixels[i + 2] = byte(c.b);
            m_Pixels[i + 3] = 255;
        }
}

SurfaceTexture::~SurfaceTexture()
{
    ReleaseGpu();
}

unsigned SurfaceTexture::Handle() const
{
    if (m_Handle && m_Generation == GraphicsContext::Generation())
        return m_Handle;
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size, m_Size, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_Pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    m_Handle = handle;
    m_Generation = GraphicsContext::Generation();
    m_Level = 0;
    return m_Handle;
}

void SurfaceTexture::Bind(int level) const
{
    glBindTexture(GL_TEXTURE_2D, Handle());
    if (level == m_Level)
        return;
    m_Level = level;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
    // Below full detail the nearest mip will do: cheaper to sample.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    level == 0 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void SurfaceTexture::ReleaseGpu() const
{
    if (m_Handle && GraphicsContext::Alive() && m_Generation == GraphicsContext::Generation())
        glDeleteTextures(1, &m_Handle);
    m_Handle = 0;
}

} // namespace engine
