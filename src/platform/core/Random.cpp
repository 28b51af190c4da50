/*
 * Produces all its numbers from one 64-bit state that each draw advances, so the order of calls
 * decides which caller gets which value.
 */
#include "platform/core/Random.h"

namespace engine
{

std::uint64_t Random::s_State = 0x9E3779B97F4A7C15ull;

void Random::Seed(std::uint64_t seed)
{
    // Seed 0 gives the same state as the initial value, and so the same sequence as no seeding at
    // all.
    s_State = seed ^ 0x9E3779B97F4A7C15ull;
}

// splitmix64: small, fast and the same on every platform.
std::uint64_t Random::NextBits()
{
    std::uint64_t z = (s_State += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int min, int maxExclusive)
{
    // An empty range returns without drawing, so it does not advance the sequence.
    if (maxExclusive <= min)
        return min;
    // Widened to 64 bits first, as the span from the lowest to the highest int does not fit in an
    // int. For Range(3, 7) the span is 4, and a draw of 10 gives 3 + 10 % 4 = 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Value()
{
    // Keeps the top 24 bits, which a float holds exactly; dividing by the largest such value makes
    // both 0 and 1 reachable.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1ull << 24) - 1);
}

float Random::Range(float min, float max)
{
    return min + (max - min) * Value();
}

} // namespace engine
