/*
 * Adds decaying repeats to a signal through a delay line. Each step reads the slot written `delay`
 * frames ago, then overwrites it with the input plus the fed-back echo, softened by a low-pass.
 * Apply handles at most two channels and can first lengthen the signal by Tail.
 */
#include "platform/audio/Echo.h"

#include <algorithm>
#include <cmath>

namespace engine
{

// Time until the repeats fall to 0.001: at a feedback of 0.5 that takes about 10 of them, so about
// 11 delays in all.
float Echo::Tail() const
{
    float fb = std::clamp(feedback, 0.0f, 0.95f);
    if (fb <= 0.001f)
        return seconds;
    return seconds * (1.0f + std::log(0.001f) / std::log(fb));
}

void Echo::Apply(Signal& signal, bool lengthen) const
{
    auto delay = static_cast<std::size_t>(std::max(1.0f, seconds * static_cast<float>(signal.rate)));
    std::size_t frames = signal.Frames();
    if (lengthen)
        signal.Resize(frames + static_cast<std::size_t>(Tail() * static_cast<float>(signal.rate)));
    frames = signal.Frames();
    float fb = std::clamp(feedback, 0.0f, 0.95f);
    float keep = std::clamp(damp, 0.0f, 0.99f);
    int channels = signal.channels;
    std::vector<float> line(delay * static_cast<std::size_t>(channels), 0.0f);
    std::vector<float> low(static_cast<std::size_t>(channels), 0.0f);
    std::size_t at = 0;
    bool cross = pingPong && channels == 2;
    for (std::size_t i = 0; i < frames; ++i)
    {
        float echoed[2] = {0, 0};
        float input[2] = {0, 0};
        for (int c = 0; c < channels; ++c)
        {
            echoed[c] = line[at * channels + c];
            input[c] = signal.At(i, c);
        }
        for (int c = 0; c < channels; ++c)
        {
            // Ping-pong: both sides enter on the left, and each line feeds the other.
            float fed = cross ? (c == 0 ? 0.5f * (input[0] + input[1]) : 0.0f) + echoed[1 - c] * fb
                              : input[c] + echoed[c] * fb;
            // The low-pass sits inside the feedback loop, so with `damp` above 0 each repeat comes
            // back duller than the last.
            low[c] += (1.0f - keep) * (fed - low[c]);
            line[at * channels + c] = low[c];
            signal.At(i, c) = input[c] + echoed[c] * wet;
        }
        if (++at == delay)
            at = 0;
    }
}

} // namespace engine
