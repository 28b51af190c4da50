#pragma once

#include <cstdint>

namespace engine
{

/// The one seeded random source of the game. With one seed and one frame time a run repeats
/// exactly, so nothing else may draw random numbers.
class Random
{
public:
    static void Seed(std::uint64_t seed);
    /// An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    /// A float in [min, max].
    static float Range(float min, float max);
    /// A float in [0, 1].
    static float Value();
    static std::uint64_t NextBits();

private:
    static std::uint64_t s_State;
};

} // namespace engine
