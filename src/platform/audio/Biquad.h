#pragma once

#include "platform/audio/Curve.h"
#include "platform/audio/Signal.h"

namespace engine
{

/// A two-pole filter. `Filter` runs one over a whole signal, each channel on its own, with the
/// corner frequency following a curve (a sweep) and `stages` copies in a row for a steeper
/// slope (12 dB an octave each).
class Biquad
{
public:
    enum class Type
    {
        LowPass,
        HighPass,
        BandPass,
        Notch,
        Peak,
        LowShelf,
        HighShelf
    };

    /// The corner is kept between 10 Hz and just under half the rate. `gainDb` is for peak and
    /// shelf filters; the band pass peaks at 0 dB.
    void Set(Type type, float hz, float q, float gainDb, int rate);
    float Process(float x)
    {
        float y = m_B0 * x + m_Z1;
        m_Z1 = m_B1 * x - m_A1 * y + m_Z2;
        m_Z2 = m_B2 * x - m_A2 * y;
        return y;
    }

    static void Filter(Signal& signal, Type type, const Curve& hz, float q, float gainDb = 0, int stages = 1);

private:
    float m_B0 = 1, m_B1 = 0, m_B2 = 0, m_A1 = 0, m_A2 = 0;
    float m_Z1 = 0, m_Z2 = 0;
};

} // namespace engine
