/*
 * Goes through the sound library by name, measures the loudest sample of each chosen clip and
 * saves its samples as a WAV file.
 */
#include "SoundExport.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "scenes/GameContent.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

int ExportSounds(const std::string& dir, const std::string& prefix)
{
    std::filesystem::create_directories(dir);
    auto& sounds = GameContent::Sounds();
    int clipping = 0;
    for (const std::string& name : sounds.Names())
    {
        // Matches only at position 0, so an empty prefix lets every name through.
        if (name.rfind(prefix, 0) != 0)
            continue;
        auto clip = sounds.Get(name);
        float peak = 0;
        for (float s : clip->Samples())
            peak = std::max(peak, std::abs(s));
        if (peak >= 1.0f)
            ++clipping;
        engine::WavData data{clip->Channels(), clip->Frequency(), clip->Samples()};
        engine::WriteWav((std::filesystem::path(dir) / (name + ".wav")).string(), data);
        // A peak of 0.5 prints as -6.0 dBFS; silence has no logarithm and prints as -120.0.
        std::cout << fmt::format("{:<28} {:6.2f} s  peak {:6.1f} dBFS\n", name, clip->Length(),
                                 peak > 0 ? 20 * std::log10(peak) : -120.0f);
    }
    return clipping;
}
