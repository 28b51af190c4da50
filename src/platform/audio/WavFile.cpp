/*
 * Converts between WAV files and interleaved float samples. Reading loads the whole file, walks
 * its chunks, keeps what the format chunk says and decodes the first data chunk with it, so the
 * format has to come first. Writing builds the complete file in memory and then stores it in one
 * go. The small helpers put numbers together and take them apart byte by byte, which makes the
 * result independent of the machine's byte order.
 */
#include "platform/audio/WavFile.h"

#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine
{
namespace
{
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Lowest byte first: 44 AC 00 00 is 0xAC44, or 44100. The top byte is made unsigned before the
// shift, so that values from 128 up do not run into the sign bit of an int.
std::uint32_t U32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void Put32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
} // namespace

WavData ReadWav(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw FormatError(fmt::format("{}: cannot be opened.", path));
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](std::string_view what) { return FormatError(fmt::format("{}: {}", path, what)); };
    // The size is tested first, so the comparisons do not read past a short file.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF WAVE file.");

    WavData data;
    std::uint16_t format = 0, bits = 0;
    bool haveFormat = false;
    std::size_t pos = 12;
    // Fewer than 8 bytes left cannot hold a chunk header; such a rest is ignored.
    while (pos + 8 <= bytes.size())
    {
        const unsigned char* chunk = bytes.data() + pos;
        std::uint32_t size = U32(chunk + 4);
        std::size_t body = pos + 8;
        // Checked for every chunk, also skipped ones, so the reads below stay inside the buffer.
        if (body + size > bytes.size())
            throw fail("a chunk runs past the end of the file.");
        if (std::memcmp(chunk, "fmt ", 4) == 0)
        {
            if (size < 16)
                throw fail("the format chunk is too short.");
            format = U16(bytes.data() + body);
            data.channels = U16(bytes.data() + body + 2);
            data.sampleRate = static_cast<int>(U32(bytes.data() + body + 4));
            bits = U16(bytes.data() + body + 14);
            // The tag lies at bytes 24 and 25, hence at least 26. A shorter extensible chunk keeps
            // its own tag and is refused at the data chunk.
            if (format == kFormatExtensible && size >= 26)
                format = U16(bytes.data() + body + 24); // the sub-format GUID starts with the plain tag
            haveFormat = true;
        }
        else if (std::memcmp(chunk, "data", 4) == 0)
        {
            if (!haveFormat)
                throw fail("the data chunk comes before the format chunk.");
            if (data.channels < 1)
                throw fail("the format has no channels.");
            bool isFloat = format == kFormatFloat && bits == 32;
            bool isPcm = format == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            // Must come before the width is worked out: 0 bits would make it 0 and the division
            // below would fail.
            if (!isFloat && !isPcm)
                throw fail(fmt::format("format {} with {} bits per sample is not read.", format, bits));
            std::size_t width = bits / 8u;
            std::size_t count = size / width;
            // Drops an incomplete last frame: 7 samples in 2 channels become 6.
            count -= count % static_cast<std::size_t>(data.channels);
            data.samples.resize(count);
            const unsigned char* p = bytes.data() + body;
            for (std::size_t i = 0; i < count; ++i, p += width)
            {
                // Float samples are taken as they are, without clamping. 8-bit samples are
                // unsigned with silence at 128, so 0 gives -1 and 255 about 0.992.
                float v = 0;
                if (isFloat)
                    std::memcpy(&v, p, 4);
                else if (bits == 8)
                    v = (static_cast<int>(p[0]) - 128) / 128.0f;
                else if (bits == 16)
                    v = static_cast<std::int16_t>(U16(p)) / 32768.0f;
                else if (bits == 24)
                {
                    // The three bytes go to the top of a 32-bit number, so its sign bit is the
                    // sample's own. FF FF FF becomes -256, which the division turns into the
                    // smallest step below zero.
                    std::int32_t s = static_cast<std::int32_t>((p[0] << 8) | (p[1] << 16) |
                                                               (static_cast<std::uint32_t>(p[2]) << 24));
                    v = static_cast<float>(s / 2147483648.0);
                }
                else
                    v = static_cast<float>(static_cast<std::int32_t>(U32(p)) / 2147483648.0);
                data.samples[i] = v;
            }
            return data;
        }
        // Chunks start at even positions: one of 5 bytes is followed by a padding byte, so 6 are
        // skipped.
        pos = body + size + (size & 1);
    }
    throw fail("no data chunk.");
}

void WriteWav(const std::string& path, const WavData& data, bool pcm16)
{
    std::uint16_t bits = pcm16 ? 16 : 32;
    std::uint16_t align = static_cast<std::uint16_t>(data.channels * bits / 8);
    std::uint32_t bodySize = static_cast<std::uint32_t>(data.samples.size() * bits / 8);
    // Float files carry the extended format chunk and a fact chunk, as readers expect.
    std::uint32_t formatSize = pcm16 ? 16 : 18;
    // The 2 bytes by which the format chunk grows, and a fact chunk of 8 bytes header and 4 bytes
    // content.
    std::uint32_t extra = pcm16 ? 0 : 2 + 12;
    std::string out;
    out.reserve(44 + extra + bodySize);
    out += "RIFF";
    // Counts what follows this field: 4 for WAVE, 24 for the plain format chunk and 8 for the data
    // header make 36.
    Put32(out, 36 + extra + bodySize);
    out += "WAVEfmt ";
    Put32(out, formatSize);
    Put16(out, pcm16 ? kFormatPcm : kFormatFloat);
    Put16(out, static_cast<std::uint16_t>(data.channels));
    Put32(out, static_cast<std::uint32_t>(data.sampleRate));
    Put32(out, static_cast<std::uint32_t>(data.sampleRate) * align);
    Put16(out, align);
    Put16(out, bits);
    if (!pcm16)
    {
        Put16(out, 0);
        out += "fact";
        Put32(out, 4);
        // Frames, not samples: 96000 stereo samples are 48000 frames. The channel count must not
        // be 0.
        Put32(out, static_cast<std::uint32_t>(data.samples.size() / static_cast<std::size_t>(data.channels)));
    }
    out += "data";
    // Samples take 2 or 4 bytes, so the size is even and needs no padding byte.
    Put32(out, bodySize);
    for (float v : data.samples)
    {
        if (pcm16)
        {
            // Without the clamp a level above 1 would wrap to the other sign. Full scale is
            // written as 32767 and read back as 32767/32768.
            float c = std::clamp(v, -1.0f, 1.0f);
            Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(c * 32767.0f))));
        }
        else
        {
            std::uint32_t u;
            std::memcpy(&u, &v, 4);
            Put32(out, u);
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open leaves the stream failed as well, so this check also covers it.
    if (!file)
        throw Exception(fmt::format("{}: cannot be written.", path));
}

} // namespace engine
