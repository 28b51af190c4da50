/*
 * Mixes, resamples, measures and trims whole signals held as interleaved float samples. The mixing
 * functions grow the target first and then add to it, so calls can be layered in one buffer.
 * Resample is Speed with a new rate label, and NormalizePeak builds on Peak and DbToGain. Fading,
 * trimming and loop wrapping change the signal in place and count in frames, so the channels stay
 * aligned.
 */
#include "platform/audio/SignalOps.h"

#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::signal_ops
{

float DbToGain(float db)
{
    return std::pow(10.0f, db / 20.0f);
}

void MixMono(Signal& target, const std::vector<float>& mono, std::size_t offsetFrames, float gain, float pan)
{
    if (target.Frames() < offsetFrames + mono.size())
        target.Resize(offsetFrames + mono.size());
    if (target.channels == 1)
    {
        for (std::size_t i = 0; i < mono.size(); ++i)
            target.samples[offsetFrames + i] += mono[i] * gain;
        return;
    }
    // Maps -1..1 to 0..pi/2, so the squares of the two gains add up to gain squared; the centre
    // gives 0.707 of it on each side.
    double angle = (std::clamp(static_cast<double>(pan), -1.0, 1.0) + 1.0) * std::numbers::pi / 4;
    float left = gain * static_cast<float>(std::cos(angle));
    float right = gain * static_cast<float>(std::sin(angle));
    for (std::size_t i = 0; i < mono.size(); ++i)
    {
        target.At(offsetFrames + i, 0) += mono[i] * left;
        target.At(offsetFrames + i, 1) += mono[i] * right;
    }
}

void Mix(Signal& target, const Signal& source, std::size_t offsetFrames, float gain)
{
    std::size_t frames = source.Frames();
    if (target.Frames() < offsetFrames + frames)
        target.Resize(offsetFrames + frames);
    if (source.channels == target.channels)
    {
        // Taken after the resize, which may move the samples.
        float* out = target.samples.data() + offsetFrames * static_cast<std::size_t>(target.channels);
        for (std::size_t i = 0; i < source.samples.size(); ++i)
            out[i] += source.samples[i] * gain;
        return;
    }
    // Here the layouts differ. Mono goes to both sides at full gain, unlike MixMono, whose centre
    // is 0.707 a side.
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < target.channels; ++c)
        {
            float v;
            if (source.channels == target.channels)
                v = source.At(i, c);
            else if (source.channels == 1)
                v = source.At(i, 0);
            else
                v = 0.5f * (source.At(i, 0) + source.At(i, 1));
            target.At(offsetFrames + i, c) += v * gain;
        }
}

Signal Speed(const Signal& source, double factor)
{
    factor = std::max(factor, 1e-3);
    Signal in = source;
    // Speeding up raises frequencies, so what would pass half the rate is cut first: at 48000 Hz
    // and factor 2 the cutoff is 10800 Hz, which then plays at 21600.
    if (factor > 1.0)
        Biquad::Filter(in, Biquad::Type::LowPass, Curve(static_cast<float>(0.45 * in.rate / factor)), 0.707f,
                       0, 2);
    std::size_t frames = in.Frames();
    auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / factor));
    Signal out(in.rate, in.channels, outFrames);
    auto at = [&](std::ptrdiff_t i, int c)
    {
        // The cubic reads one frame before and two after, so the ends repeat their edge frame. An
        // empty source never gets here, since outFrames is then 0.
        i = std::clamp<std::ptrdiff_t>(i, 0, static_cast<std::ptrdiff_t>(frames) - 1);
        return in.At(static_cast<std::size_t>(i), c);
    };
    for (std::size_t i = 0; i < outFrames; ++i)
    {
        double pos = static_cast<double>(i) * factor;
        auto k = static_cast<std::ptrdiff_t>(pos);
        auto t = static_cast<float>(pos - static_cast<double>(k));
        for (int c = 0; c < in.channels; ++c)
        {
            // Four-point cubic (Catmull-Rom).
            float y0 = at(k - 1, c), y1 = at(k, c), y2 = at(k + 1, c), y3 = at(k + 2, c);
            float a = -0.5f * y0 + 1.5f * y1 - 1.5f * y2 + 0.5f * y3;
            float b = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
            float d = -0.5f * y0 + 0.5f * y2;
            // At t = 0 this is y1 and at t = 1 it is y2, so neighbouring pieces join.
            out.At(i, c) = ((a * t + b) * t + d) * t + y1;
        }
    }
    return out;
}

Signal Resample(const Signal& source, int rate)
{
    if (rate == source.rate)
        return source;
    Signal out = Speed(source, static_cast<double>(source.rate) / rate);
    // Speed keeps the old rate: 48000 to 24000 halves the frames, and the new label restores the
    // length in seconds.
    out.rate = rate;
    return out;
}

float Peak(const Signal& signal)
{
    float peak = 0;
    for (float v : signal.samples)
        peak = std::max(peak, std::abs(v));
    return peak;
}

float Rms(const Signal& signal)
{
    double sum = 0;
    for (float v : signal.samples)
        sum += static_cast<double>(v) * v;
    return signal.samples.empty()
               ? 0.0f
               : static_cast<float>(std::sqrt(sum / static_cast<double>(signal.samples.size())));
}

void NormalizePeak(Signal& signal, float peakDb)
{
    float peak = Peak(signal);
    // Near silence the division would give a huge or infinite gain.
    if (peak <= 1e-9f)
        return;
    float gain = DbToGain(std::min(peakDb, -0.1f)) / peak;
    for (float& v : signal.samples)
        v *= gain;
}

void RemoveDc(Signal& signal)
{
    std::size_t frames = signal.Frames();
    if (frames == 0)
        return;
    for (int c = 0; c < signal.channels; ++c)
    {
        double sum = 0;
        for (std::size_t i = 0; i < frames; ++i)
            sum += signal.At(i, c);
        auto mean = static_cast<float>(sum / static_cast<double>(frames));
        for (std::size_t i = 0; i < frames; ++i)
            signal.At(i, c) -= mean;
    }
}

void FadeOut(Signal& signal, float seconds)
{
    std::size_t frames = signal.Frames();
    auto n = std::min(frames, static_cast<std::size_t>(seconds * static_cast<float>(signal.rate)));
    for (std::size_t k = 0; k < n; ++k)
    {
        // k counts back from the end, so the last frame gets 0 and the gain rises towards 1
        // further in.
        float g = static_cast<float>(k) / static_cast<float>(n);
        for (int c = 0; c < signal.channels; ++c)
            signal.At(frames - 1 - k, c) *= g;
    }
}

void TrimTail(Signal& signal, float thresholdDb)
{
    float threshold = DbToGain(thresholdDb);
    std::size_t frames = signal.Frames();
    while (frames > 0)
    {
        bool loud = false;
        // One loud channel keeps the frame for all; a signal that is quiet throughout ends up
        // empty.
        for (int c = 0; c < signal.channels; ++c)
            loud = loud || std::abs(signal.At(frames - 1, c)) > threshold;
        if (loud)
            break;
        --frames;
    }
    signal.Resize(frames);
}

void WrapTail(Signal& signal, std::size_t loopFrames)
{
    std::size_t frames = signal.Frames();
    if (loopFrames == 0)
        return;
    // The modulo lets a tail longer than the loop go round more than once: with 100 loop frames,
    // frame 250 lands on 50.
    for (std::size_t i = loopFrames; i < frames; ++i)
        for (int c = 0; c < signal.channels; ++c)
            signal.At(i % loopFrames, c) += signal.At(i, c);
    // Also pads with silence when the signal is shorter than the loop.
    signal.Resize(loopFrames);
}

} // namespace engine::signal_ops
