#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine
{

/// The generated surface textures. Each is a small seamless detail image around mid grey: a
/// material multiplies its colour by twice the texture, so the palette stays the material's.
enum class Surface
{
    None,
    Noise,
    Grain,
    Planks,
    Sand,
    Concrete,
    Metal,
    Grid,
    /// Stretcher-bond brick in light mortar, soot and rain streaks over it.
    Brick,
    /// Rendered stucco scored as ashlar blocks, hairline cracks and water stains.
    Plaster,
    /// Precast concrete panels: seams, tie holes and the stains that run down from each joint.
    Panels,
    /// Not a tiling detail but a sheet of pictures for a night street's lit glass and print
    /// (see `street` in StreetSheet.h), painted in colour: mid-grey vertices show it as it is.
    Street,
    Count
};

/// A generated RGBA image that tiles, made on the CPU at first use (no drawing context needed)
/// and sent to the GPU with its mipmaps the first time a renderer samples it.
class SurfaceTexture
{
public:
    static constexpr int kSize = 256;

    /// The shared texture of `surface` (made at the first call); null for `Surface::None`.
    static const SurfaceTexture* Get(Surface surface);
    /// "planks", "grid", ...; nothing for an unknown name.
    static std::optional<Surface> Parse(std::string_view name);
    static const char* Name(Surface surface);

    SurfaceTexture(Surface surface, int size);
    ~SurfaceTexture();
    SurfaceTexture(const SurfaceTexture&) = delete;
    SurfaceTexture& operator=(const SurfaceTexture&) = delete;

    Surface Kind() const { return m_Surface; }
    int Size() const { return m_Size; }
    /// RGBA, top row first.
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

    /// The GL texture, made in the current context when needed.
    unsigned Handle() const;
    /// Binds the texture to the current unit with its finest `level` mip (0 full detail) as the
    /// most that is sampled.
    void Bind(int level) const;
    void ReleaseGpu() const;

private:
    Surface m_Surface;
    int m_Size;
    std::vector<std::uint8_t> m_Pixels;
    mutable unsigned m_Handle = 0;
    mutable int m_Generation = 0;
    mutable int m_Level = 0;
};

} // namespace engine
