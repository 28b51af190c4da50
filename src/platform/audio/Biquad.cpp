/*
 * Turns a filter type, corner, q and gain into the coefficients of a second-order section and runs
 * such sections over a whole signal. Filter works on one interleaved channel at a time with a
 * fresh chain of up to four sections, each fed by the one before. A constant corner needs Set once
 * per stage; a moving one calls Set again and again as the sweep goes on.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

// Only the coefficients change; the delay state in m_Z1 and m_Z2 is left alone, which lets Filter
// call this in the middle of a signal without a break.
void Biquad::Set(Type type, float hz, float q, float gainDb, int rate)
{
    double f = std::clamp(static_cast<double>(hz), 10.0, 0.49 * rate);
    double w = 2 * std::numbers::pi * f / rate;
    double cw = std::cos(w), sw = std::sin(w);
    double alpha = sw / (2 * std::max(static_cast<double>(q), 0.05));
    // The square root of the linear gain, since a peak or shelf reaches a * a: for 12 dB, a is
    // about 2 and the gain about 4.
    double a = std::pow(10.0, gainDb / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type)
    {
    case Type::LowPass:
        b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Type::HighPass:
        b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Type::BandPass:
        b0 = alpha, b1 = 0, b2 = -alpha;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Type::Notch:
        b0 = 1, b1 = -2 * cw, b2 = 1;
        a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
        break;
    case Type::Peak:
        b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
        a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
        break;
    case Type::LowShelf:
    case Type::HighShelf:
    {
        double s = 2 * std::sqrt(a) * alpha;
        double sign = type == Type::LowShelf ? 1 : -1;
        b0 = a * ((a + 1) - sign * (a - 1) * cw + s);
        b1 = sign * 2 * a * ((a - 1) - sign * (a + 1) * cw);
        b2 = a * ((a + 1) - sign * (a - 1) * cw - s);
        a0 = (a + 1) + sign * (a - 1) * cw + s;
        a1 = -sign * 2 * ((a - 1) + sign * (a + 1) * cw);
        a2 = (a + 1) + sign * (a - 1) * cw - s;
        break;
    }
    }
    // Divided by a0, because Process assumes it to be 1.
    m_B0 = static_cast<float>(b0 / a0);
    m_B1 = static_cast<float>(b1 / a0);
    m_B2 = static_cast<float>(b2 / a0);
    m_A1 = static_cast<float>(a1 / a0);
    m_A2 = static_cast<float>(a2 / a0);
}

void Biquad::Filter(Signal& signal, Type type, const Curve& hz, float q, float gainDb, int stages)
{
    // A sweep moves the corner every few samples: smooth to the ear, far cheaper than each.
    constexpr std::size_t kUpdate = 16;
    // The upper bound is the size of `chain`.
    stages = std::clamp(stages, 1, 4);
    std::size_t frames = signal.Frames();
    int channels = signal.channels;
    for (int c = 0; c < channels; ++c)
    {
        Biquad chain[4];
        float* x = signal.samples.data() + c;
        if (hz.IsConstant())
        {
            for (int s = 0; s < stages; ++s)
                chain[s].Set(type, hz.At(0), q, gainDb, signal.rate);
            for (int s = 0; s < stages; ++s)
                for (std::size_t i = 0; i < frames; ++i)
                    x[i * channels] = chain[s].Process(x[i * channels]);
            continue;
        }
        Curve::Cursor cursor(hz, signal.rate);
        for (std::size_t i = 0; i < frames; ++i)
        {
            // Stepped for every sample even when the value goes unused, because the cursor counts
            // samples to keep time.
            float now = cursor.Next();
            if (i % kUpdate == 0)
                for (int s = 0; s < stages; ++s)
                    chain[s].Set(type, now, q, gainDb, signal.rate);
            float& v = x[i * channels];
            for (int s = 0; s < stages; ++s)
                v = chain[s].Process(v);
        }
    }
}

} // namespace engine
