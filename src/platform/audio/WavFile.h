#pragma once

#include <string>
#include <vector>

namespace engine
{

/// The contents of a WAV file as interleaved float samples in -1..1.
struct WavData
{
    int channels = 1;
    int sampleRate = 48000;
    std::vector<float> samples;
};

/// Reads integer PCM (8, 16, 24 or 32 bit) or 32-bit float WAV files, plain or extensible.
/// Throws `FormatError` naming the file for anything else or a truncated file.
WavData ReadWav(const std::string& path);

/// Writes 32-bit float samples (or 16-bit PCM when `pcm16`), for listening and measuring.
/// Throws `Exception` naming the file when it cannot be written.
void WriteWav(const std::string& path, const WavData& data, bool pcm16 = false);

} // namespace engine
