/*
 * Renders a tone by stepping a phase from 0 to 1 once per cycle and reading the waveform at it.
 * Render first works out the pitch of each sample, with vibrato, and for Fm the modulation depth,
 * then runs the unison copies one after another over those shared tables and sums them. It
 * computes sine and Fm itself and takes the other shapes from Sample, where PolyBlep rounds the
 * steps.
 */
#include "platform/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
constexpr double kTau = 2 * std::numbers::pi;

/// The correction that smooths a unit step at phase 0 over one sample either side.
double PolyBlep(double t, double dt)
{
    // Just after the step this is -1 and rises to 0 at dt; just before the wrap it climbs from 0
    // to 1. Subtracted from a saw, both sides of the jump meet at 0.
    if (t < dt)
    {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt)
    {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase)
{
    return phase - std::floor(phase);
}

double Sample(Waveform wave, double phase, double dt, double width)
{
    switch (wave)
    {
    case Waveform::Sine:
    case Waveform::Fm:
        return std::sin(kTau * phase);
    case Waveform::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case Waveform::Square:
    case Waveform::Pulse:
    {
        double w = wave == Waveform::Square ? 0.5 : std::clamp(width, 0.02, 0.98);
        double v = phase < w ? 1.0 : -1.0;
        // The second term is the falling edge at w, moved to phase 0 by the wrap.
        v += PolyBlep(phase, dt) - PolyBlep(Wrap(phase - w + 1.0), dt);
        // Centre a narrow pulse, so that it carries no offset.
        return v - (2.0 * w - 1.0);
    }
    case Waveform::Triangle:
        return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    }
    return 0.0;
}
} // namespace

std::vector<float> Oscillator::Render(std::size_t frames, int rate) const
{
    std::vector<float> out(frames, 0.0f);
    // The pitch of every sample, shared by the unison copies.
    std::vector<float> hz(frames);
    {
        Curve::Cursor freq(frequency, rate);
        for (std::size_t i = 0; i < frames; ++i)
            hz[i] = freq.Next();
        if (vibratoCents != 0)
            for (std::size_t i = 0; i < frames; ++i)
            {
                double t = static_cast<double>(i) / rate - vibratoDelay;
                if (t <= 0)
                    continue;
                double fade = std::min(1.0, t / 0.2);
                hz[i] *= std::exp2(
                    static_cast<float>(fade * vibratoCents / 1200.0 * std::sin(kTau * vibratoHz * t)));
            }
    }
    std::vector<float> index;
    if (wave == Waveform::Fm)
    {
        index.resize(frames);
        Curve::Cursor cursor(fmIndex, rate);
        for (auto& v : index)
            v = cursor.Next();
    }

    int copies = std::max(1, unison);
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    auto nextPhase = [&]
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    // Copies at unrelated phases add in power, so four are each scaled by 0.5.
    auto norm = static_cast<float>(1.0 / std::sqrt(static_cast<double>(copies)));
    const double perSample = 1.0 / rate;
    for (int c = 0; c < copies; ++c)
    {
        // Three copies with 20 cents land at -10, 0 and 10; a single copy is kept apart, as it
        // would divide by zero.
        double spread = copies == 1 ? 0.0 : (static_cast<double>(c) / (copies - 1) - 0.5) * detuneCents;
        double factor = std::pow(2.0, spread / 1200.0) * perSample;
        double phase = copies == 1 ? 0.0 : nextPhase();
        double modPhase = 0;
        float modOut = 0;
        for (std::size_t i = 0; i < frames; ++i)
        {
            // The cap at half a cycle per sample keeps PolyBlep's two ranges apart and lets one
            // subtraction wrap the phase.
            double dt = std::min(hz[i] * factor, 0.5);
            float v;
            if (wave == Waveform::Fm)
            {
                // On the right modOut is still the previous sample's output, which makes the
                // feedback.
                modOut = std::sin(static_cast<float>(kTau * modPhase) + fmFeedback * modOut);
                v = std::sin(static_cast<float>(kTau * phase) + index[i] * modOut);
                // A high fmRatio can step past a whole cycle, so this needs the full wrap.
                modPhase = Wrap(modPhase + dt * fmRatio);
            }
            else if (wave == Waveform::Sine)
                v = std::sin(static_cast<float>(kTau * phase));
            else
                v = static_cast<float>(Sample(wave, phase, dt, pulseWidth));
            out[i] += v * norm;
            phase += dt;
            if (phase >= 1.0)
                phase -= 1.0;
        }
    }
    return out;
}

} // namespace engine
