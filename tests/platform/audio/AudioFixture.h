#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/EngineFixture.h"

#include <cmath>
#include <numbers>
#include <vector>

/// An engine with the loopback device open: each frame renders its share of the mix, which
/// the test then measures. Stepped at 50 frames a second, so that a frame is 960 samples.
class AudioTest : public EngineTest
{
protected:
    static constexpr int kRate = 48000;
    static constexpr float kFrame = 0.02f;

    void SetUp() override
    {
        EngineTest::SetUp();
        Open(engine::AudioMode::Loopback);
    }

    engine::AudioSystem& Open(engine::AudioMode mode, int voiceLimit = 64)
    {
        engine::AudioOptions options;
        options.mode = mode;
        options.sampleRate = kRate;
        options.voiceLimit = voiceLimit;
        return engine::AudioSystem::Open(options);
    }
    engine::AudioSystem& Audio() { return *engine::AudioSystem::Current(); }

    /// Runs frames for `seconds` and returns only what they rendered (interleaved stereo).
    std::vector<float> Listen(float seconds)
    {
        Audio().ClearRendered();
        Frames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
        return Audio().Rendered();
    }

    static engine::AudioClipPtr Sine(float hz, float amplitude, float seconds, int rate = kRate)
    {
        std::vector<float> s(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = amplitude *
                   static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        return engine::AudioClip::Create("sine", 1, rate, std::move(s));
    }

    /// Root mean square of one channel (0 left, 1 right) of interleaved stereo.
    static double Rms(const std::vector<float>& stereo, int channel)
    {
        double sum = 0;
        std::size_t n = stereo.size() / 2;
        for (std::size_t i = 0; i < n; ++i)
            sum += double(stereo[2 * i + channel]) * stereo[2 * i + channel];
        return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
    }

    /// The amplitude of the `hz` component of one channel (a single-bin Fourier transform).
    static double Amplitude(const std::vector<float>& stereo, int channel, double hz)
    {
        double re = 0, im = 0;
        std::size_t n = stereo.size() / 2;
        for (std::size_t i = 0; i < n; ++i)
        {
            double phase = 2 * std::numbers::pi * hz * static_cast<double>(i) / kRate;
            re += stereo[2 * i + channel] * std::cos(phase);
            im += stereo[2 * i + channel] * std::sin(phase);
        }
        return n ? 2 * std::hypot(re, im) / static_cast<double>(n) : 0.0;
    }
};
