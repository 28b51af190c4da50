#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Biquad.h"
#include "platform/audio/Curve.h"
#include "platform/audio/Echo.h"
#include "platform/audio/Envelope.h"
#include "platform/audio/Noise.h"
#include "platform/audio/Oscillator.h"
#include "platform/audio/Reverb.h"
#include "platform/audio/Waveshaper.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

/// One link of an effect chain.
struct EffectStep
{
    enum class Kind
    {
        Filter,
        Shape,
        Echo,
        Reverb,
        Gain
    };
    Kind kind = Kind::Gain;

    Biquad::Type filter = Biquad::Type::LowPass;
    /// Hz, or a multiple of the note's frequency when `frequencyIsRatio` (a filter that
    /// follows the keyboard).
    Curve frequency{1000.0f};
    bool frequencyIsRatio = false;
    float q = 0.707f;
    int stages = 1;
    /// Peak and shelf filters; the Gain step.
    float gainDb = 0;

    Waveshaper shaper;
    Echo echo;
    Reverb reverb;
};

/// One generator of a sound: a tone or noise, shaped by an envelope, run through its own
/// effects and added to the sound at an offset, a gain and a place between the speakers.
struct SoundLayer
{
    bool noise = false;
    Oscillator tone;
    /// The tone's frequency curve is a multiple of the note's frequency.
    bool pitchIsRatio = false;
    NoiseColor color = NoiseColor::White;
    Envelope envelope;
    /// Fixed length in seconds; 0 lasts as long as the envelope.
    float seconds = 0;
    float offset = 0;
    float gainDb = 0;
    float pan = 0;
    std::vector<EffectStep> effects;
};

/// A sound made of layers: what a recipe file describes. Played on its own it is a finished
/// clip, normalised to `peakDb`; as an instrument it is played at the notes of a piece.
struct SoundRecipe
{
    std::string name;
    int rate = 48000;
    int channels = 1;
    /// Fixed length; 0 lasts until the layers and effect tails fade out.
    float seconds = 0;
    float peakDb = -1;
    /// The note a pitch given as ratios is played at when the sound is used alone.
    float noteHz = 440;
    /// How long the sound is held when used alone; below 0 each layer's whole envelope.
    float gate = -1;
    std::uint64_t seed = 1;
    PlayVariation variation;
    std::vector<SoundLayer> layers;
    std::vector<EffectStep> effects;
};

} // namespace engine
