#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// How each play of a clip may differ: a pitch factor and a gain in decibels, each drawn from
/// the engine's seeded random source when the clip starts (a range whose ends are equal is a
/// fixed shift and draws nothing), so that a repeated sound is never quite the same and a
/// seeded run still repeats exactly.
struct PlayVariation
{
    float pitchMin = 1;
    float pitchMax = 1;
    float gainDbMin = 0;
    float gainDbMax = 0;
};

/// A named, immutable piece of sound: interleaved samples, mono or stereo, at its own sample
/// rate. Made from float samples and kept as 16-bit ones, the depth the mixer plays them at,
/// so that minutes of music cost half what float would. Shared by every source that plays it;
/// the audio device keeps its own copy while the clip lives.
class AudioClip
{
public:
    /// Throws `NotSupported` for anything but one or two channels and 8 to 192 kHz, and
    /// `FormatError` when the sample count is not a whole number of frames.
    AudioClip(std::string name, int channels, int frequency, std::vector<float> samples,
              PlayVariation variation = {});

    static std::shared_ptr<const AudioClip> Create(std::string name, int channels, int frequency,
                                                   std::vector<float> samples, PlayVariation variation = {});
    /// Reads a PCM (8, 16, 24, 32 bit) or float WAV file; a fault names the file.
    static std::shared_ptr<const AudioClip> LoadWav(const std::string& path, std::string name = {});

    const std::string& Name() const { return m_Name; }
    int Channels() const { return m_Channels; }
    int Frequency() const { return m_Frequency; }
    /// Sample frames (one sample per channel each).
    std::size_t Frames() const { return m_Pcm.size() / static_cast<std::size_t>(m_Channels); }
    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(m_Frequency); }
    /// The samples as float, -1 to 1 (a copy: the clip keeps 16 bits).
    std::vector<float> Samples() const;
    /// The samples as kept: a 16-bit value v stands for v / 32768.
    const std::vector<std::int16_t>& Pcm() const { return m_Pcm; }
    const PlayVariation& Variation() const { return m_Variation; }

private:
    std::string m_Name;
    int m_Channels;
    int m_Frequency;
    std::vector<std::int16_t> m_Pcm;
    PlayVariation m_Variation;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
