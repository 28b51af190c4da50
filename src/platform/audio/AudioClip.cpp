/*
 * Turns float samples into an immutable 16-bit clip, checking the format before anything is
 * converted. LoadWav reads a file and passes through Create to the constructor, so loaded and
 * generated sounds meet the same checks. Samples goes the other way and returns floats on the same
 * scale of 32768.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/WavFile.h"
#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine
{

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples,
                     PlayVariation variation)
    : m_Name(std::move(name)), m_Channels(channels), m_Frequency(frequency), m_Variation(variation)
{
    // This check has to precede the frame check below, which divides by the channel count.
    if (channels != 1 && channels != 2)
        throw NotSupported(
            fmt::format("Clip '{}' has {} channels; only mono and stereo are played.", m_Name, channels));
    if (frequency < 8000 || frequency > 192000)
        throw NotSupported(fmt::format("Clip '{}' has a sample rate of {} Hz.", m_Name, frequency));
    if (samples.size() % static_cast<std::size_t>(channels) != 0)
        throw FormatError(fmt::format("Clip '{}' has {} samples, not a whole number of {}-channel frames.",
                                      m_Name, samples.size(), channels));
    // The scale the mixer reads 16-bit samples back with, so that what it plays is the float
    // signal rounded to the nearest step; a sample at full scale or beyond is held there.
    m_Pcm.resize(samples.size());
    std::transform(samples.begin(), samples.end(), m_Pcm.begin(),
                   [](float x)
                   {
                       // NaN becomes silence, since clamp would let it through and its conversion
                       // to an integer is undefined. For the rest, 0.5 becomes 16384, and 1.0
                       // becomes 32768, which is held at 32767.
                       float v = std::isnan(x) ? 0.0f : std::nearbyint(x * 32768.0f);
                       return static_cast<std::int16_t>(std::clamp(v, -32768.0f, 32767.0f));
                   });
}

std::vector<float> AudioClip::Samples() const
{
    std::vector<float> samples(m_Pcm.size());
    std::transform(m_Pcm.begin(), m_Pcm.end(), samples.begin(),
                   [](std::int16_t v) { return static_cast<float>(v) / 32768.0f; });
    return samples;
}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                                   std::vector<float> samples, PlayVariation variation)
{
    return std::make_shared<const AudioClip>(std::move(name), channels, frequency, std::move(samples),
                                             variation);
}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::string& path, std::string name)
{
    WavData wav = ReadWav(path);
    if (name.empty())
    {
        // The folder is cut off before the dot is looked for, so a dot in a folder name does no
        // harm. Only the last extension goes: "sfx/hit.v2.wav" is named "hit.v2".
        auto slash = path.find_last_of('/');
        name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (auto dot = name.rfind('.'); dot != std::string::npos)
            name.resize(dot);
    }
    return Create(std::move(name), wav.channels, wav.sampleRate, std::move(wav.samples));
}

} // namespace engine
