/*
 * Fills a buffer with white, pink or brown noise drawn from one seeded xorshift stream, with
 * filter state that starts at zero on each call.
 */
#include "platform/audio/Noise.h"

namespace engine
{

std::vector<float> RenderNoise(NoiseColor color, std::size_t frames, std::uint64_t seed)
{
    std::vector<float> out(frames);
    // The added constant keeps seed 0 from giving state 0, where the xorshift would stay for good.
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
    auto white = [&]
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<float>(static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0);
    };
    // Pink by a sum of one-pole filters of white noise; brown by a leaky integral.
    float b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0, brown = 0;
    for (std::size_t i = 0; i < frames; ++i)
    {
        float w = white();
        switch (color)
        {
        case NoiseColor::White:
            out[i] = 0.52f * w;
            break;
        case NoiseColor::Pink:
        {
            b0 = 0.99886f * b0 + w * 0.0555179f;
            b1 = 0.99332f * b1 + w * 0.0750759f;
            b2 = 0.96900f * b2 + w * 0.1538520f;
            b3 = 0.86650f * b3 + w * 0.3104856f;
            b4 = 0.55000f * b4 + w * 0.5329522f;
            b5 = -0.7616f * b5 - w * 0.0168980f;
            out[i] = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362f) * 0.085f;
            // Set after the output, so it adds this sample's white value to the next one.
            b6 = w * 0.115926f;
            break;
        }
        case NoiseColor::Brown:
            // The leak bounds the sum: a steady w of 1 settles at 0.02 / 0.004 = 5.
            brown = 0.996f * brown + 0.02f * w;
            out[i] = brown * 1.6f;
            break;
        }
    }
    return out;
}

} // namespace engine
