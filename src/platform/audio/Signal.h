#pragma once

#include <cstddef>
#include <vector>

namespace engine
{

/// A buffer of float samples being synthesised: mono or interleaved stereo at a sample rate.
struct Signal
{
    int rate = 48000;
    int channels = 1;
    std::vector<float> samples;

    Signal() = default;
    Signal(int rate, int channels, std::size_t frames)
        : rate(rate), channels(channels), samples(frames * static_cast<std::size_t>(channels))
    {
    }

    std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(rate); }
    float& At(std::size_t frame, int channel)
    {
        return samples[frame * static_cast<std::size_t>(channels) + channel];
    }
    float At(std::size_t frame, int channel) const
    {
        return samples[frame * static_cast<std::size_t>(channels) + channel];
    }
    /// Grows (with silence) or shortens to `frames`.
    void Resize(std::size_t frames) { samples.resize(frames * static_cast<std::size_t>(channels)); }
};

} // namespace engine
