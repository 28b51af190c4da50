/*
 * Turns a recipe into samples: each layer is rendered as mono, shaped by its envelope and own
 * effects, then mixed into one signal that runs through the recipe's shared effects. A note and a
 * stand-alone sound share that path and differ in the finish. A note is trimmed and faded; a
 * stand-alone sound also loses its offset, may get a fixed length and is normalised last.
 */
#include "platform/audio/Synth.h"

#include "platform/audio/SignalOps.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
// An end faded over this long never clicks, and is too short to hear as a fade.
constexpr float kEndFade = 0.004f;

// Spreads two numbers over 64 bits, so that neighbouring inputs give very different seeds.
// Unsigned arithmetic wraps, so the overflow is intended.
std::uint64_t Mix64(std::uint64_t a, std::uint64_t b)
{
    std::uint64_t z = a * 0x9E3779B97F4A7C15ull + b + 0x7F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::vector<float> RenderLayer(const SoundLayer& layer, int rate, const NoteContext& note, float gate,
                               std::uint64_t seed)
{
    float seconds = layer.seconds > 0 ? layer.seconds : layer.envelope.End(gate);
    // Half a second at 48000 gives 24000 frames. A negative length becomes 0 first, because
    // converting a negative float to an unsigned size is undefined.
    auto frames = static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate));
    std::vector<float> mono;
    if (layer.noise)
        mono = RenderNoise(layer.color, frames, seed);
    else
    {
        // The recipe is shared between notes and const, so the pitch and seed of this note go into
        // a copy.
        Oscillator tone = layer.tone;
        if (layer.pitchIsRatio)
            tone.frequency = tone.frequency.Scaled(note.frequency);
        tone.seed = seed;
        mono = tone.Render(frames, rate);
    }
    layer.envelope.Apply(mono, rate, gate);
    if (layer.seconds > 0)
    {
        // A fixed length cuts the envelope off: end it smoothly.
        Signal s{rate, 1, 0};
        s.samples = std::move(mono);
        signal_ops::FadeOut(s, kEndFade);
        mono = std::move(s.samples);
    }
    if (!layer.effects.empty())
    {
        // The effects work on a Signal, so the buffer is moved into a mono one and back, without
        // copying the samples.
        Signal s{rate, 1, 0};
        s.samples = std::move(mono);
        Synth::ApplyEffects(s, layer.effects, note.frequency, true);
        mono = std::move(s.samples);
    }
    return mono;
}

Signal RenderLayers(const SoundRecipe& recipe, const NoteContext& note, float gateOverride)
{
    Signal out(recipe.rate, recipe.channels, 0);
    for (std::size_t i = 0; i < recipe.layers.size(); ++i)
    {
        const SoundLayer& layer = recipe.layers[i];
        // A gate of 0 or more holds every layer equally long; below 0 each layer takes its own
        // natural gate.
        float gate = gateOverride >= 0 ? gateOverride : layer.envelope.NaturalGate();
        // The layer's position goes into the seed, so two noise layers with the same settings do
        // not sound the same, while the same note seed repeats the same sound.
        auto mono = RenderLayer(layer, recipe.rate, note, gate, Mix64(note.seed, i + 1));
        auto offset =
            static_cast<std::size_t>(std::max(0.0f, layer.offset) * static_cast<float>(recipe.rate));
        signal_ops::MixMono(out, mono, offset, signal_ops::DbToGain(layer.gainDb) * note.velocity, layer.pan);
    }
    Synth::ApplyEffects(out, recipe.effects, note.frequency, true);
    return out;
}
} // namespace

void Synth::ApplyEffects(Signal& signal, const std::vector<EffectStep>& chain, float noteHz, bool lengthen)
{
    for (const EffectStep& step : chain)
    {
        switch (step.kind)
        {
        case EffectStep::Kind::Filter:
            // A ratio of 2 at a note of 440 Hz puts the filter at 880 Hz.
            Biquad::Filter(signal, step.filter,
                           step.frequencyIsRatio ? step.frequency.Scaled(noteHz) : step.frequency, step.q,
                           step.gainDb, step.stages);
            break;
        case EffectStep::Kind::Shape:
            step.shaper.Apply(signal);
            break;
        case EffectStep::Kind::Echo:
            step.echo.Apply(signal, lengthen);
            break;
        case EffectStep::Kind::Reverb:
            step.reverb.Apply(signal, lengthen);
            break;
        case EffectStep::Kind::Gain:
        {
            float g = signal_ops::DbToGain(step.gainDb);
            for (float& v : signal.samples)
                v *= g;
            break;
        }
        }
    }
}

Signal Synth::RenderNote(const SoundRecipe& instrument, const NoteContext& note)
{
    Signal out = RenderLayers(instrument, note, note.gate);
    // Trimming comes before the fade, so that the fade lies on the end that is kept.
    signal_ops::TrimTail(out, -96);
    signal_ops::FadeOut(out, kEndFade);
    return out;
}

Signal Synth::Render(const SoundRecipe& recipe)
{
    NoteContext note;
    note.frequency = recipe.noteHz;
    note.seed = recipe.seed;
    Signal out = RenderLayers(recipe, note, recipe.gate);
    // Asymmetric shapes leave an offset; a gentle high pass takes it out without a step at
    // the start, where the filter begins at rest.
    Biquad::Filter(out, Biquad::Type::HighPass, Curve(18.0f), 0.707f);
    // A fixed length cuts or extends the signal whatever the tails do; only without one is the
    // quiet end trimmed.
    if (recipe.seconds > 0)
        out.Resize(static_cast<std::size_t>(recipe.seconds * static_cast<float>(recipe.rate)));
    else
        signal_ops::TrimTail(out, -90);
    signal_ops::FadeOut(out, kEndFade);
    // Has to stay last: the filter, the cut and the fade can each change the peak that this sets.
    signal_ops::NormalizePeak(out, recipe.peakDb);
    return out;
}

AudioClipPtr Synth::Build(const SoundRecipe& recipe)
{
    Signal s = Render(recipe);
    return AudioClip::Create(recipe.name, s.channels, s.rate, std::move(s.samples), recipe.variation);
}

} // namespace engine
