#pragma once

#include <cstdint>

namespace engine
{

/// A fixed hash of a lattice point to 0..1: the pictures painted in code come out the same in
/// every run.
inline float LatticeHash(int x, int y, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

} // namespace engine
