/*
 * Adds a reverb tail to a signal in place, with separate delay lines for each side. An input
 * sample passes the predelay and feeds all the combs at once, and their average goes through the
 * all-passes in series before it is mixed with the dry input. The buffer is lengthened before the
 * sides start, because both then write into it and rely on its size.
 */
#include "platform/audio/Reverb.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

namespace engine
{
namespace
{
// Milliseconds, mutually prime-ish so that the echoes do not pile up on one period.
constexpr std::array<float, 6> kCombs = {31.3f, 35.9f, 39.7f, 43.1f, 47.3f, 52.9f};
constexpr std::array<float, 3> kAllPasses = {5.1f, 3.7f, 1.3f};
constexpr float kStereoSpread = 0.53f;

struct Line
{
    std::vector<float> data;
    // The slot to be written next, which holds the oldest sample; reading before writing gives a
    // delay of the full length.
    std::size_t at = 0;
    explicit Line(std::size_t n) : data(std::max<std::size_t>(n, 1), 0.0f) {}
    float Read() const { return data[at]; }
    void Write(float v)
    {
        data[at] = v;
        if (++at == data.size())
            at = 0;
    }
};
} // namespace

void Reverb::Apply(Signal& signal, bool lengthen) const
{
    float rate = static_cast<float>(signal.rate);
    std::size_t frames = signal.Frames();
    if (lengthen)
        signal.Resize(frames + static_cast<std::size_t>((decay + predelay) * rate));
    frames = signal.Frames();
    float scale = std::clamp(size, 0.2f, 3.0f);
    float keep = std::clamp(damp, 0.0f, 0.95f);
    auto pre = static_cast<std::size_t>(std::max(predelay, 0.0f) * rate);

    // The sides share nothing, so the right one runs on a thread of its own.
    auto side = [&](int c)
    {
        float offset = c == 1 ? kStereoSpread : 0.0f;
        std::vector<Line> combs;
        std::vector<float> gains, lows(kCombs.size(), 0.0f);
        for (float ms : kCombs)
        {
            float seconds = (ms + offset) * scale / 1000.0f;
            combs.emplace_back(static_cast<std::size_t>(seconds * rate));
            // Sets the loss per round trip so that it adds up to -60 dB over the decay: 31.3 ms
            // with decay 1.2 gives about 0.835.
            gains.push_back(std::pow(10.0f, -3.0f * seconds / std::max(decay, 0.05f)));
        }
        std::vector<Line> passes;
        passes.reserve(kAllPasses.size());
        for (float ms : kAllPasses)
            passes.emplace_back(static_cast<std::size_t>((ms + offset) * rate / 1000.0f));
        // One slot more than the delay, as this line is written before it is read.
        Line preLine(pre + 1);

        for (std::size_t i = 0; i < frames; ++i)
        {
            float in = signal.At(i, c);
            preLine.Write(in);
            float x = pre ? preLine.Read() : in;
            float sum = 0;
            for (std::size_t k = 0; k < combs.size(); ++k)
            {
                float out = combs[k].Read();
                // This low-pass sits inside the loop, so the highs lose more on each round.
                lows[k] = out + keep * (lows[k] - out);
                combs[k].Write(x + lows[k] * gains[k]);
                sum += out;
            }
            float y = sum / static_cast<float>(combs.size());
            for (auto& p : passes)
            {
                float delayed = p.Read();
                float v = y + 0.6f * delayed;
                p.Write(v);
                y = delayed - 0.6f * v;
            }
            signal.At(i, c) = in * dry + y * wet;
        }
    };
    std::future<void> right;
    if (signal.channels == 2)
        right = std::async(std::launch::async, side, 1);
    side(0);
    // Waits for the other thread, which uses this call's locals, and rethrows what it threw.
    if (right.valid())
        right.get();
}

} // namespace engine
