/*
 * Computes a note's loudness from its time and gate, which Apply reads from Level at block edges
 * and multiplies into a mono buffer.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
/// 1 at u = 0 down to exactly 0 at u = 1, exponentially.
float Fall(float u, float curve)
{
    u = std::clamp(u, 0.0f, 1.0f);
    if (curve < 1e-3f)
        return 1.0f - u;
    // Taking off the value at u = 1 and rescaling makes the fall land on 0; with curve 5 the bare
    // exponential would still stand at about 0.0067.
    float floor = std::exp(-curve);
    return (std::exp(-curve * u) - floor) / (1.0f - floor);
}
} // namespace

float Envelope::Level(float t, float gate) const
{
    auto held = [&](float s)
    {
        if (s < attack)
            return s / attack;
        s -= attack;
        if (s < hold)
            return 1.0f;
        s -= hold;
        if (s < decay)
            return sustain + (1.0f - sustain) * Fall(s / decay, curve);
        return sustain;
    };
    if (t < 0)
        return 0;
    if (t < gate)
        return held(t);
    if (release <= 0)
        return 0;
    // The release starts from the level reached at the gate, even in mid-attack: attack 0.1 and
    // gate 0.05 fall from 0.5.
    return held(gate) * Fall((t - gate) / release, curve);
}

float Envelope::End(float gate) const
{
    float released = gate + std::max(release, 0.0f);
    return sustain <= 0 ? std::min(NaturalGate(), released) : released;
}

void Envelope::Apply(std::vector<float>& mono, int rate, float gate) const
{
    // Exact every few samples and straight between: the exponentials cost far more than the
    // error, which is inaudible.
    constexpr std::size_t kBlock = 8;
    float step = 1.0f / static_cast<float>(rate);
    float from = Level(0, gate);
    for (std::size_t i = 0; i < mono.size(); i += kBlock)
    {
        std::size_t n = std::min(kBlock, mono.size() - i);
        // A short last block still aims a full block ahead, as the slope divides by kBlock.
        float to = Level(static_cast<float>(i + kBlock) * step, gate);
        for (std::size_t k = 0; k < n; ++k)
            mono[i + k] *= from + (to - from) * static_cast<float>(k) / static_cast<float>(kBlock);
        from = to;
    }
}

} // namespace engine
