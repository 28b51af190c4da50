#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Biquad.h"
#include "platform/audio/Curve.h"
#include "platform/audio/SignalOps.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

/// The colour of a sound's first `seconds`: its level in octave bands from 250 Hz to 8 kHz, each
/// in dB against the whole. Two sounds that differ by several dB in some octave are told apart.
inline std::vector<float> OctaveColour(const engine::AudioClip& clip, float seconds)
{
    engine::Signal s{clip.Frequency(), clip.Channels(), 0};
    s.samples = clip.Samples();
    s.samples.resize(
        std::min(s.samples.size(), static_cast<std::size_t>(static_cast<float>(s.rate) * seconds) *
                                       static_cast<std::size_t>(s.channels)));
    auto db = [](float v) { return 20 * std::log10(std::max(v, 1e-9f)); };
    const float whole = engine::signal_ops::Rms(s);
    std::vector<float> bands;
    for (float hz = 250; hz <= 8000; hz *= 2)
    {
        engine::Signal band = s;
        engine::Biquad::Filter(band, engine::Biquad::Type::BandPass, engine::Curve(hz), 1.4f, 0, 2);
        bands.push_back(db(engine::signal_ops::Rms(band)) - db(whole));
    }
    return bands;
}

/// The most that two colours differ by in any one octave, in dB.
inline float ColoursApart(const std::vector<float>& a, const std::vector<float>& b)
{
    float apart = 0;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k)
        apart = std::max(apart, std::abs(a[k] - b[k]));
    return apart;
}
