#pragma once

#include <vector>

namespace engine
{

/// The loudness of a note over time. It rises in a straight line over `attack`, holds at full
/// for `hold`, falls to `sustain` over `decay`, stays there while the note is held (the gate),
/// then falls to silence over `release`. The falls are exponential, steeper with `curve`, and
/// end exactly at their target, so a sound never ends on a step. With sustain 0 it is a
/// percussive envelope that ends after the decay.
struct Envelope
{
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.1f;
    float sustain = 0;
    float release = 0.05f;
    float curve = 5;

    float Level(float seconds, float gate) const;
    /// When it reaches silence for a note held for `gate` seconds.
    float End(float gate) const;
    /// The gate of a sound that is not played as a note: the whole rise and fall.
    float NaturalGate() const { return attack + hold + decay; }
    void Apply(std::vector<float>& mono, int rate, float gate) const;
};

} // namespace engine
