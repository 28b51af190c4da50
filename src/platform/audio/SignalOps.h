#pragma once

#include "platform/audio/Signal.h"

#include <vector>

namespace engine
{

/// Whole-signal operations used to assemble sounds.
namespace signal_ops
{

/// Adds `mono` into `target` from `offsetFrames` on, times `gain`, growing the target as
/// needed. On a stereo target `pan` (-1 left .. 1 right) places it with equal power, so a
/// centred sound is 3 dB down on each side.
void MixMono(Signal& target, const std::vector<float>& mono, std::size_t offsetFrames, float gain, float pan);
/// Adds a signal of the same rate; mono onto stereo is centred, stereo onto mono is averaged.
void Mix(Signal& target, const Signal& source, std::size_t offsetFrames, float gain);

/// Converts to `rate` with cubic interpolation, low-passed first when going down, so that the
/// pitch and length in seconds stay.
Signal Resample(const Signal& source, int rate);
/// Plays `source` `factor` times faster (and higher), at its own rate.
Signal Speed(const Signal& source, double factor);

float Peak(const Signal& signal);
float Rms(const Signal& signal);
/// Scales so that the highest sample is at `peakDb` dBFS; the target is kept at -0.1 dB or
/// below, so the result never clips. A silent signal stays silent.
void NormalizePeak(Signal& signal, float peakDb);
/// Removes the mean of each channel (a constant offset), which for a loop keeps the seam whole.
void RemoveDc(Signal& signal);
/// Fades the last `seconds` to silence, so that a cut sound ends without a click.
void FadeOut(Signal& signal, float seconds);
/// Drops the end where every channel stays below `thresholdDb`.
void TrimTail(Signal& signal, float thresholdDb);
/// Adds the part past `loopFrames` onto the start and cuts it off, so that a loop's tails
/// (releases, echoes, reverb) ring on into its next pass instead of stopping at the seam.
void WrapTail(Signal& signal, std::size_t loopFrames);

float DbToGain(float db);

} // namespace signal_ops
} // namespace engine
