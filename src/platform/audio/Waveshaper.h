#pragma once

#include "platform/audio/Signal.h"

namespace engine
{

/// Bends the level of each sample: adds harmonics (grit, warmth) and tames peaks.
struct Waveshaper
{
    enum class Kind
    {
        /// tanh(drive x): smooth, and never beyond full scale, which it nears as the level rises.
        SoftClip,
        HardClip,
        /// Folds what passes full scale back in: a bright, metallic edge.
        Fold,
        /// Fewer levels: a coarse, digital grit.
        Crush
    };
    Kind kind = Kind::SoftClip;
    /// Gain before the curve (Crush: the number of levels each side of zero).
    float drive = 1;
    /// 0 is the signal as it was, 1 only the shaped one.
    float mix = 1;

    void Apply(Signal& signal) const;
};

} // namespace engine
