#include "platform/render/SurfaceTexture.h"

#include "platform/core/StaticReset.h"
#include "platform/render/GraphicsContext.h"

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

constexpr const char* kNames[] = {"none", "noise", "grain", "planks", "sand", "concrete", "metal", "grid"};

/// A fixed hash of lattice points: the same picture in every run.
float Hash(int x, int y, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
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
        return Hash(ix, iy, seed);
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
        return Hash(ix, iy, seed);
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
                    (Hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 5) - 0.5f) * 0.08f);
    case Surface::Planks:
    {
        // Four boards across, their ends staggered; long grain streaks and dark seams.
        float fu = u * 4;
        int board = static_cast<int>(std::floor(fu));
        float across = fu - static_cast<float>(board);
        float shifted = v + Hash(board, 0, 31) * 0.7f;
        float along = shifted - std::floor(shifted);
        float tone = 0.88f + Hash(board, static_cast<int>(std::floor(shifted)), 32) * 0.22f;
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
        float kx = Hash(board, 7, 35), ky = Hash(board, 8, 35);
        float kd = std::hypot((across - kx) * 1.0f, (along - ky) * 4.0f);
        if (kd < 0.12f)
            value *= 0.8f + kd * 1.5f;
        return {value * 1.04f, value, value * 0.94f};
    }
    case Surface::Sand:
    {
        float ripple = 0.5f + 0.5f * std::sin((v * 10 + Fbm(u, v, 4, 3, 41) * 3) * 6.28318f);
        float speck = Hash(static_cast<int>(u * 256), static_cast<int>(v * 256), 42);
        float value = 0.47f + ripple * 0.04f + (Fbm(u, v, 16, 3, 43) - 0.5f) * 0.08f + (speck - 0.5f) * 0.1f;
        return {value * 1.02f, value, value * 0.96f};
    }
    case Surface::Concrete:
    {
        float blotch = Fbm(u, v, 4, 5, 51);
        float value = 0.44f + (blotch - 0.5f) * 0.24f;
        float pits = Hash(static_cast<int>(u * 128), static_cast<int>(v * 128), 52);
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
        slot = std::make_unique<SurfaceTexture>(surface, kSize);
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
    m_Pixels.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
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
