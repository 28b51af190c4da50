#pragma once

#include <cstdint>
#include <vector>

namespace engine
{

enum class NoiseColor
{
    /// Equal energy per hertz: hiss.
    White,
    /// Falls 3 dB an octave: rain, wind, air.
    Pink,
    /// Falls 6 dB an octave: rumble.
    Brown
};

/// Seeded noise with an RMS of about 0.3, so that the three colours sit at a similar level.
/// The same seed gives the same noise on every platform.
std::vector<float> RenderNoise(NoiseColor color, std::size_t frames, std::uint64_t seed);

} // namespace engine
