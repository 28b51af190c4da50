/*
 * Checks the parts of the synthesiser one at a time against figures known from theory. Small
 * helpers make mono test signals and measure the strength of a single frequency, and the tests
 * feed these signals through oscillators, noise, filters, shapers, echo and reverb. Most effects
 * work in place, so a signal that is needed again is copied first. Levels are compared in decibels
 * or as plain amplitudes, with tolerances that allow for settling and rounding.
 */
#include "platform/audio/Biquad.h"
#include "platform/audio/Echo.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/Noise.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/Reverb.h"
#include "platform/audio/SignalOps.h"
#include "platform/audio/Waveshaper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine;

namespace
{
// Being an integer, it also serves as a frame count: kRate frames are one second and kRate / 10
// are 4800.
constexpr int kRate = 48000;
constexpr double kPi = std::numbers::pi;

/// The amplitude of the `hz` component of a mono buffer, from `from` on.
double Amplitude(const std::vector<float>& s, double hz, std::size_t from = 0)
{
    // Correlating with both a cosine and a sine and joining them with hypot makes the result
    // independent of phase, so a negative harmonic reads as positive. Other tones cancel when the
    // window holds whole cycles of both, as one second does for whole frequencies. The start must
    // lie before the end of the buffer, because the sum is divided by the number of samples left.
    double re = 0, im = 0;
    for (std::size_t i = from; i < s.size(); ++i)
    {
        double phase = 2 * kPi * hz * static_cast<double>(i) / kRate;
        re += s[i] * std::cos(phase);
        im += s[i] * std::sin(phase);
    }
    return 2 * std::hypot(re, im) / static_cast<double>(s.size() - from);
}

// The floor turns an amplitude of 0 into -240 dB instead of minus infinity.
double Db(double v)
{
    return 20 * std::log10(std::max(v, 1e-12));
}

// The sine has amplitude 1, so the level measured after a filter is that filter's gain. The frame
// count is cut down to a whole number.
std::vector<float> Sine(double hz, double seconds)
{
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(std::sin(2 * kPi * hz * static_cast<double>(i) / kRate));
    return s;
}

// The signal starts with no frames and takes over the buffer passed in, so its length is that of
// the vector.
Signal Mono(std::vector<float> samples)
{
    Signal s(kRate, 1, 0);
    s.samples = std::move(samples);
    return s;
}

// The expected amplitude of the k-th multiple of the fundamental, for a wave that swings between
// -1 and 1.
struct Harmonic
{
    Waveform wave;
    int k;
    double amplitude;
};
} // namespace

// The Fourier series of the ideal waves: square 4/(k pi) on odd k, saw 2/(k pi), triangle
// 8/(k pi)^2 on odd k.
TEST(Synth, WaveformsCarryTheirHarmonicSeries)
{
    const Harmonic cases[] = {
        {Waveform::Sine, 1, 1.0},
        {Waveform::Sine, 2, 0.0},
        {Waveform::Square, 1, 4 / kPi},
        {Waveform::Square, 2, 0.0},
        {Waveform::Square, 3, 4 / (3 * kPi)},
        {Waveform::Saw, 1, 2 / kPi},
        {Waveform::Saw, 2, 1 / kPi},
        {Waveform::Saw, 3, 2 / (3 * kPi)},
        {Waveform::Triangle, 1, 8 / (kPi * kPi)},
        {Waveform::Triangle, 3, 8 / (9 * kPi * kPi)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "wave " << static_cast<int>(c.wave) << " harmonic " << c.k);
        Oscillator osc;
        osc.wave = c.wave;
        osc.frequency = Curve(200.0f);
        // The first argument is the number of frames and the second the rate, so this is one
        // second of sound.
        auto s = osc.Render(kRate, kRate);
        EXPECT_NEAR(Amplitude(s, 200.0 * c.k), c.amplitude, 0.01);
    }
}

// At 5 kHz the 7th harmonic (35 kHz) folds back to 13 kHz: a naive saw leaves 2/(7 pi) = 0.091
// there, a naive square 4/(7 pi) = 0.18. Band-limiting keeps it far below.
TEST(Synth, StepWavesAreBandLimited)
{
    for (Waveform wave : {Waveform::Saw, Waveform::Square, Waveform::Pulse})
    {
        Oscillator osc;
        osc.wave = wave;
        osc.frequency = Curve(5000.0f);
        osc.pulseWidth = 0.3f;
        auto s = osc.Render(kRate, kRate);
        // Guards against passing by silence: the weakest of the three fundamentals, the saw's, is
        // 2 / pi = 0.64.
        EXPECT_GT(Amplitude(s, 5000), 0.5);
        EXPECT_LT(Amplitude(s, 13000), 0.03) << static_cast<int>(wave);
    }
}

TEST(Synth, PitchEnvelopesAndFmFollowTheirCurves)
{
    Curve sweep = Curve::Ramp(2000, 500, 0.2f, Curve::Shape::Exponential);
    EXPECT_NEAR(sweep.At(0.1f), 1000, 0.5) << "halfway along an exponential ramp is the geometric mean";
    // Outside its points a curve holds the nearest end value.
    EXPECT_EQ(sweep.At(-1), 2000);
    EXPECT_EQ(sweep.At(5), 500);
    Curve straight({{0, 0}, {1, 10}, {2, 0}}, Curve::Shape::Linear);
    EXPECT_FLOAT_EQ(straight.At(1.5f), 5);

    Oscillator osc;
    osc.frequency = sweep;
    auto s = osc.Render(static_cast<std::size_t>(0.4 * kRate), kRate);
    int crossings = 0;
    // Starts one sample past the end of the ramp, so that the pair being compared lies in the
    // steady part. A 500 Hz tone changes sign twice a cycle, which makes 2 * 500 * 0.2 = 200
    // crossings.
    for (std::size_t i = static_cast<std::size_t>(0.2 * kRate) + 1; i < s.size(); ++i)
        crossings += (s[i - 1] < 0) != (s[i] < 0);
    EXPECT_NEAR(crossings, 200, 2) << "500 Hz for the last 0.2 s";

    // Phase modulation at index I puts J1(I) into each first sideband: J1(1) = 0.4401.
    Oscillator fm;
    fm.wave = Waveform::Fm;
    fm.frequency = Curve(1000.0f);
    // The modulator runs at a quarter of the carrier, 250 Hz, which places the first sidebands at
    // 750 and 1250 Hz.
    fm.fmRatio = 0.25f;
    fm.fmIndex = Curve(1.0f);
    auto f = fm.Render(kRate, kRate);
    EXPECT_NEAR(Amplitude(f, 1000), 0.7652, 0.01) << "J0(1)";
    EXPECT_NEAR(Amplitude(f, 1250), 0.4401, 0.01);
    EXPECT_NEAR(Amplitude(f, 750), 0.4401, 0.01);
}

TEST(Synth, EnvelopeRisesHoldsFallsAndEndsExactlyAtZero)
{
    Envelope e{.attack = 0.01f, .hold = 0.02f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f, .curve = 5};
    const float gate = 0.5f;
    // The attack ends at 0.01 s, the hold at 0.03 s and the decay at 0.13 s, where the level meets
    // the sustain of 0.5. It stays there until the gate closes at 0.5 s, and the release takes it
    // to zero at 0.7 s. The attack is a straight line, so half of it gives 0.5.
    const std::pair<float, float> levels[] = {{0.0f, 0.0f}, {0.005f, 0.5f}, {0.02f, 1.0f}, {0.13f, 0.5f},
                                              {0.4f, 0.5f}, {0.7f, 0.0f},   {0.9f, 0.0f}};
    for (auto [t, level] : levels)
        EXPECT_NEAR(e.Level(t, gate), level, 1e-4) << "at " << t;
    EXPECT_LT(e.Level(0.6f, gate), 0.5f);
    EXPECT_GT(e.Level(0.6f, gate), 0.0f);
    EXPECT_FLOAT_EQ(e.End(gate), 0.7f);
    // Let go during the attack: the release starts from where the level was.
    EXPECT_NEAR(e.Level(0.005f, 0.005f), 0.5f, 1e-4);
    // By now 0.095 s of the 0.2 s release have passed. A straight fall from 0.5 would still stand
    // at 0.2625, so the bound also shows that the release drops faster at first.
    EXPECT_LT(e.Level(0.1f, 0.005f), 0.25f);

    // With no sustain there is nothing left to hold or release, so the end is 0.001 + 0.3 s
    // although the gate stays open for 10 s.
    Envelope hit{.attack = 0.001f, .hold = 0, .decay = 0.3f, .sustain = 0, .release = 0.1f, .curve = 5};
    EXPECT_FLOAT_EQ(hit.End(10), 0.301f) << "a percussive envelope ends after its decay";
    EXPECT_EQ(hit.Level(0.301f, 10), 0.0f);
}

namespace
{
// A sine at the probe frequency goes through the filter, and its level afterwards must be the
// expected one. The corner and the probe are in Hz.
struct Response
{
    const char* name;
    Biquad::Type type;
    float corner;
    float q;
    float gainDb;
    double probe;
    double expectedDb;
};
} // namespace

// Two-pole responses: -3 dB at the corner (Q 0.707), 12 dB an octave beyond it, on frequencies
// warped by the bilinear transform (8 kHz at 48 kHz acts as 8.81 times a 1 kHz corner).
TEST(Synth, FiltersShapeTheSpectrumAsDesigned)
{
    // Far from the corner the loss is 40 * log10 of the warped ratio: 8.81 gives 37.8 dB for the
    // low pass. At 125 Hz the warping is slight, the ratio is about 8.01 and the loss 36.1 dB.
    const Response cases[] = {
        {"low pass, pass band", Biquad::Type::LowPass, 1000, 0.707f, 0, 100, 0},
        {"low pass, corner", Biquad::Type::LowPass, 1000, 0.707f, 0, 1000, -3.01},
        {"low pass, 3 octaves up", Biquad::Type::LowPass, 1000, 0.707f, 0, 8000, -37.8},
        {"high pass, pass band", Biquad::Type::HighPass, 1000, 0.707f, 0, 10000, 0},
        {"high pass, corner", Biquad::Type::HighPass, 1000, 0.707f, 0, 1000, -3.01},
        {"high pass, 3 octaves down", Biquad::Type::HighPass, 1000, 0.707f, 0, 125, -36.1},
        {"band pass, centre", Biquad::Type::BandPass, 1000, 2, 0, 1000, 0},
        {"peak", Biquad::Type::Peak, 1000, 1, 6, 1000, 6},
        {"low shelf, below", Biquad::Type::LowShelf, 1000, 0.707f, -12, 50, -12},
        {"high shelf, above", Biquad::Type::HighShelf, 1000, 0.707f, 9, 15000, 9},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Signal s = Mono(Sine(c.probe, 1));
        Biquad::Filter(s, c.type, Curve(c.corner), c.q, c.gainDb);
        // The first quarter of a second is left out, so the filter's response to the sudden start
        // of the sine has died away.
        EXPECT_NEAR(Db(Amplitude(s.samples, c.probe, kRate / 4)), c.expectedDb, 0.6);
    }
    Signal notch = Mono(Sine(1000, 1));
    Biquad::Filter(notch, Biquad::Type::Notch, Curve(1000.0f), 2);
    // Rounding may leave a trace at the centre, so the test asks for less than a hundredth of the
    // input and not for zero.
    EXPECT_LT(Db(Amplitude(notch.samples, 1000, kRate / 4)), -40);

    // A sweep opens the filter as it goes: white noise is dull at the start and bright at the end.
    Signal noise = Mono(RenderNoise(NoiseColor::White, kRate, 3));
    Biquad::Filter(noise, Biquad::Type::LowPass, Curve::Ramp(300, 12000, 1, Curve::Shape::Exponential),
                   0.707f, 0, 2);
    // Measures what lies above 4 kHz in a tenth of a second. The slice is a copy, so filtering it
    // leaves the swept noise untouched for the next call. The start may be at most 43200, where
    // the slice ends exactly at the end of the buffer.
    auto highBand = [&](std::size_t from)
    {
        Signal part = Mono({noise.samples.begin() + from, noise.samples.begin() + from + kRate / 10});
        Biquad::Filter(part, Biquad::Type::HighPass, Curve(4000.0f), 0.707f, 0, 2);
        return signal_ops::Rms(part);
    };
    // In the first slice the corner climbs from 300 to about 434 Hz, in the last from about 8300
    // to 12000 Hz.
    EXPECT_GT(Db(highBand(kRate * 9 / 10)) - Db(highBand(0)), 30);
}

TEST(Synth, NoiseIsSeededAndTiltedByColour)
{
    EXPECT_EQ(RenderNoise(NoiseColor::Pink, 1000, 5), RenderNoise(NoiseColor::Pink, 1000, 5));
    EXPECT_NE(RenderNoise(NoiseColor::Pink, 1000, 5), RenderNoise(NoiseColor::Pink, 1000, 6));
    // The level of one octave band against another five octaves higher: white rises 3 dB an
    // octave, pink is flat, brown falls 3 dB an octave.
    const std::pair<NoiseColor, double> tilts[] = {
        {NoiseColor::White, 15}, {NoiseColor::Pink, 0}, {NoiseColor::Brown, -15}};
    for (auto [color, tilt] : tilts)
    {
        // Cuts out the octave from low to twice low with a high pass followed by a low pass. Each
        // call renders the noise again from the same seed, so both bands come from the same
        // samples.
        auto octave = [&, color = color](float low)
        {
            Signal s = Mono(RenderNoise(color, 4 * kRate, 9));
            Biquad::Filter(s, Biquad::Type::HighPass, Curve(low), 0.707f, 0, 4);
            Biquad::Filter(s, Biquad::Type::LowPass, Curve(2 * low), 0.707f, 0, 4);
            return Db(signal_ops::Rms(s));
        };
        // From 200 to 6400 Hz is a factor of 32, five octaves, so 3 dB an octave adds up to 15 dB.
        EXPECT_NEAR(octave(6400) - octave(200), tilt, 3) << static_cast<int>(color);
        // The overall level must stay in a similar range for the three colours, so that changing
        // the colour does not greatly change the loudness.
        double rms = signal_ops::Rms(Mono(RenderNoise(color, 4 * kRate, 9)));
        EXPECT_GT(rms, 0.15) << static_cast<int>(color);
        EXPECT_LT(rms, 0.45) << static_cast<int>(color);
    }
}

TEST(Synth, ShapersBendLevelsWithinFullScale)
{
    Signal ramp(kRate, 1, 0);
    // Counting in whole numbers reaches both ends exactly and passes through 0, giving 601
    // samples.
    for (int i = -300; i <= 300; ++i)
        ramp.samples.push_back(static_cast<float>(i) / 100.0f); // -3 .. 3
    for (auto kind : {Waveshaper::Kind::SoftClip, Waveshaper::Kind::HardClip, Waveshaper::Kind::Fold})
    {
        Signal s = ramp;
        // The second value multiplies the input before it is shaped, so the ramp reaches the curve
        // as -6 to 6, far beyond full scale.
        Waveshaper{kind, 2.0f, 1.0f}.Apply(s);
        EXPECT_LE(signal_ops::Peak(s), 1.0f + 1e-6f) << static_cast<int>(kind);
    }
    // The two samples start 12 dB apart and end about 3.9 dB apart.
    Signal unit = Mono({1.0f, 0.25f});
    Waveshaper{Waveshaper::Kind::SoftClip, 3.0f, 1.0f}.Apply(unit);
    EXPECT_NEAR(unit.samples[0], 0.99505f, 1e-5) << "tanh(3)";
    EXPECT_NEAR(unit.samples[1], 0.63515f, 1e-5) << "tanh(0.75): quiet parts come up";
    Signal fold = Mono({0.75f});
    Waveshaper{Waveshaper::Kind::Fold, 2.0f, 1.0f}.Apply(fold);
    EXPECT_FLOAT_EQ(fold.samples[0], 0.5f) << "1.5 folds back to 0.5";
}

TEST(Synth, EchoRepeatsAndPingPongsBetweenSides)
{
    // A single full-scale frame on both sides with a second of silence behind it, so that each
    // repeat can be read at its own frame.
    Signal impulse(kRate, 2, kRate);
    impulse.At(0, 0) = 1;
    impulse.At(0, 1) = 1;
    // Repeat n has the level 0.8 * 0.5^(n - 1), which gives 0.8, 0.4 and 0.2. Both sides carry the
    // impulse, yet the first repeat is 0.8 and not 1.6, so the sides are not simply added.
    Echo echo{.seconds = 0.1f, .feedback = 0.5f, .wet = 0.8f, .damp = 0, .pingPong = true};
    echo.Apply(impulse);
    // The effect lengthens the signal by its tail, so later repeats are not cut off.
    EXPECT_NEAR(impulse.Seconds(), 1 + echo.Tail(), 1e-3);
    const std::size_t d = kRate / 10;
    EXPECT_NEAR(impulse.At(d, 0), 0.8f, 1e-5) << "the first repeat is on the left";
    EXPECT_NEAR(impulse.At(d, 1), 0.0f, 1e-5);
    EXPECT_NEAR(impulse.At(2 * d, 1), 0.4f, 1e-5) << "the second on the right, half as loud";
    EXPECT_NEAR(impulse.At(2 * d, 0), 0.0f, 1e-5);
    EXPECT_NEAR(impulse.At(3 * d, 0), 0.2f, 1e-5);
}

// The energy left in an impulse response falls 60 dB over the decay time.
TEST(Synth, ReverbDecaysOverItsDecayTime)
{
    Signal impulse(kRate, 2, kRate / 10);
    impulse.At(0, 0) = 1;
    impulse.At(0, 1) = 1;
    // With no dry sound the output is the room alone. Otherwise the impulse itself would stand in
    // frame 0 and break the check for silence before the predelay.
    Reverb reverb{.decay = 1.5f, .damp = 0, .predelay = 0.02f, .size = 1, .wet = 1, .dry = 0};
    reverb.Apply(impulse);
    // The 0.1 s of input grows by the predelay and the decay time, 0.02 + 1.5 s.
    EXPECT_NEAR(impulse.Seconds(), 0.1 + 1.52, 1e-3);
    std::vector<double> remaining(impulse.Frames() + 1, 0.0);
    // Sums the energy backwards, so remaining[i] is what is still to come from frame i on. This
    // gives a smooth curve that does not rise, unlike the signal itself. The extra last element is
    // the zero the sum starts from, and the test in the loop header lets the unsigned counter stop
    // at 0 without wrapping.
    for (std::size_t i = impulse.Frames(); i-- > 0;)
        remaining[i] = remaining[i + 1] + double(impulse.At(i, 0)) * impulse.At(i, 0);
    // Finds the first time at which the remaining energy has dropped to the given level against
    // the total.
    auto when = [&](double db)
    {
        std::size_t i = 0;
        while (i < impulse.Frames() && 10 * std::log10(remaining[i] / remaining[0]) > db)
            ++i;
        return static_cast<double>(i) / kRate;
    };
    // The fall from -5 to -35 dB is 30 dB, so twice its time stands for 60 dB. This leaves out the
    // first moments of the response and its end, where the finite length bends the curve down.
    double t60 = 2 * (when(-35) - when(-5));
    EXPECT_NEAR(t60, 1.5, 0.2);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.02 * kRate); ++i)
        ASSERT_EQ(impulse.At(i, 0), 0.0f) << "nothing before the predelay";
    // The product of the sides is divided by the root of their energies, so the result does not
    // depend on level: equal sides would give 1 and unrelated ones about 0.
    double same = 0, left = 0, right = 0;
    for (std::size_t i = 0; i < impulse.Frames(); ++i)
    {
        same += double(impulse.At(i, 0)) * impulse.At(i, 1);
        left += double(impulse.At(i, 0)) * impulse.At(i, 0);
        right += double(impulse.At(i, 1)) * impulse.At(i, 1);
    }
    EXPECT_LT(std::abs(same) / std::sqrt(left * right), 0.5) << "the two sides differ, so the room is wide";
}

TEST(Synth, FinishingStepsNormaliseResampleAndWrap)
{
    Signal s = Mono(Sine(1000, 0.5));
    for (float& v : s.samples)
        v *= 0.1f;
    // The peak is 0.1 beforehand, so this step has to raise the level as well: -6.0206 dB is 0.5,
    // a gain of 5.
    signal_ops::NormalizePeak(s, -6.0206f);
    EXPECT_NEAR(signal_ops::Peak(s), 0.5f, 1e-4);
    signal_ops::NormalizePeak(s, 3);
    EXPECT_NEAR(signal_ops::Peak(s), 0.98855f, 1e-4) << "a peak above full scale is held at -0.1 dB";

    Signal cd(44100, 1, 0);
    cd.samples.resize(44100);
    for (std::size_t i = 0; i < cd.samples.size(); ++i)
        cd.samples[i] = static_cast<float>(std::sin(2 * kPi * 1000 * static_cast<double>(i) / 44100));
    // One second stays one second, so 44100 frames become about 48000, and the tone must keep its
    // pitch and its amplitude.
    Signal up = signal_ops::Resample(cd, kRate);
    EXPECT_EQ(up.rate, kRate);
    EXPECT_NEAR(static_cast<double>(up.Frames()), kRate, 2);
    EXPECT_NEAR(Amplitude(up.samples, 1000), 1, 0.01);
    Signal down = signal_ops::Resample(Mono(Sine(1000, 1)), 22050);
    EXPECT_NEAR(static_cast<double>(down.Frames()), 22050, 2);

    Signal loop = Mono({1, 2, 3, 4, 5, 6, 10, 20, 30});
    // The three frames past the sixth are added to the first three, 1 + 10, 2 + 20 and 3 + 30, and
    // the signal is cut to six frames.
    signal_ops::WrapTail(loop, 6);
    EXPECT_EQ(loop.samples, (std::vector<float>{11, 22, 33, 4, 5, 6}))
        << "what rings past the end starts the loop";

    Signal offset = Mono({1.5f, 0.5f, 1.0f});
    // The mean of the samples, 3 / 3 = 1, is taken from each. These values are exact in a float,
    // so the result can be compared without a tolerance.
    signal_ops::RemoveDc(offset);
    EXPECT_EQ(offset.samples, (std::vector<float>{0.5f, -0.5f, 0.0f}));
}
