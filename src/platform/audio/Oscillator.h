#pragma once

#include "platform/audio/Curve.h"

#include <cstdint>
#include <vector>

namespace engine
{

enum class Waveform
{
    Sine,
    Square,
    Saw,
    Triangle,
    /// A square of `pulseWidth` duty.
    Pulse,
    /// A sine carrier whose phase a sine at `fmRatio` times its frequency moves by `fmIndex`
    /// radians.
    Fm
};

/// A tone generator. Square, saw and pulse are band-limited (their steps are smoothed over a
/// sample), so high notes do not fold back into noise.
struct Oscillator
{
    Waveform wave = Waveform::Sine;
    /// Hz over time: a pitch envelope.
    Curve frequency{440.0f};
    float pulseWidth = 0.5f;
    /// Several copies spread over `detuneCents` and summed (a thicker, wider tone).
    int unison = 1;
    float detuneCents = 0;
    float vibratoHz = 0;
    float vibratoCents = 0;
    /// Vibrato fades in over 0.2 s after this.
    float vibratoDelay = 0;
    float fmRatio = 1;
    Curve fmIndex{0.0f};
    /// Feeds the modulator back into itself: 0 is a pure sine, towards 1 a saw-like edge.
    float fmFeedback = 0;
    /// Start phases of the unison copies.
    std::uint64_t seed = 1;

    std::vector<float> Render(std::size_t frames, int rate) const;
};

} // namespace engine
