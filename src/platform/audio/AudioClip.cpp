#include "platform/audio/AudioClip.h"

#include "platform/audio/WavFile.h"
#include "platform/core/Errors.h"

#include <fmt/format.h>

namespace engine
{

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<float> samples,
                     PlayVariation variation)
    : m_Name(std::move(name)), m_Channels(channels), m_Frequency(frequency), m_Samples(std::move(samples)),
      m_Variation(variation)
{
    if (channels != 1 && channels != 2)
        throw NotSupported(
            fmt::format("Clip '{}' has {} channels; only mono and stereo are played.", m_Name, channels));
    if (frequency < 8000 || frequency > 192000)
        throw NotSupported(fmt::format("Clip '{}' has a sample rate of {} Hz.", m_Name, frequency));
    if (m_Samples.size() % static_cast<std::size_t>(channels) != 0)
        throw FormatError(fmt::format("Clip '{}' has {} samples, not a whole number of {}-channel frames.",
                                      m_Name, m_Samples.size(), channels));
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
        auto slash = path.find_last_of('/');
        name = path.substr(slash == std::string::npos ? 0 : slash + 1);
        if (auto dot = name.rfind('.'); dot != std::string::npos)
            name.resize(dot);
    }
    return Create(std::move(name), wav.channels, wav.sampleRate, std::move(wav.samples));
}

} // namespace engine
