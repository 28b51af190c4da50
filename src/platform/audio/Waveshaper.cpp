/*
 * Shapes each sample on its own and in place, then blends the result with the input.
 */
#include "platform/audio/Waveshaper.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void Waveshaper::Apply(Signal& signal) const
{
    // Crush divides by this, so it must stay above 0.
    float k = std::max(drive, 1e-3f);
    for (float& x : signal.samples)
    {
        float y = x;
        switch (kind)
        {
        case Kind::SoftClip:
            y = std::tanh(k * x);
            break;
        case Kind::HardClip:
            y = std::clamp(k * x, -1.0f, 1.0f);
            break;
        case Kind::Fold:
        {
            // A triangle of the driven level: bounces between -1 and 1.
            float v = k * x + 1.0f;
            // Wraps into 0..4: a driven level of 1.5 gives 2.5 here and folds back to 0.5.
            v = v - 4.0f * std::floor(v / 4.0f);
            y = v < 2.0f ? v - 1.0f : 3.0f - v;
            break;
        }
        case Kind::Crush:
            y = std::round(x * k) / k;
            break;
        }
        x = x + (y - x) * mix;
    }
}

} // namespace engine
