#pragma once

#include "platform/audio/Signal.h"

namespace engine
{

/// A small room: parallel damped feedback delays blurred by all-pass stages, each side with
/// slightly different lengths so that a stereo signal opens up. `decay` is the time for the
/// tail to fall by 60 dB; the wet sound is added at `wet` to the dry at `dry`. The signal is
/// lengthened by the tail unless told not to (a loop wraps its tail round instead).
struct Reverb
{
    float decay = 1.2f;
    /// 0 bright, towards 1 darker tails (soft walls).
    float damp = 0.4f;
    float predelay = 0.01f;
    /// Scales the delay lengths: small rooms are tight, large ones sparse.
    float size = 1;
    float wet = 0.25f;
    float dry = 1;

    void Apply(Signal& signal, bool lengthen = true) const;
};

} // namespace engine
