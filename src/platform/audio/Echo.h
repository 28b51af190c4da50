#pragma once

#include "platform/audio/Signal.h"

namespace engine
{

/// A feedback delay: repeats every `seconds`, each `feedback` times the last and darker by
/// `damp`; the repeats are added at `wet`. With `pingPong` on a stereo signal the repeats go
/// from side to side. The signal is lengthened to hold the repeats down to -60 dB.
struct Echo
{
    float seconds = 0.25f;
    float feedback = 0.35f;
    float wet = 0.3f;
    /// 0 keeps every repeat bright; towards 1 each is filtered more.
    float damp = 0.3f;
    bool pingPong = false;

    /// How long the repeats ring on.
    float Tail() const;
    void Apply(Signal& signal, bool lengthen = true) const;
};

} // namespace engine
