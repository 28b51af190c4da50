#include "platform/audio/Sequencer.h"

#include "platform/audio/SignalOps.h"
#include "platform/audio/Synth.h"
#include "platform/core/Errors.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <thread>

namespace engine
{
namespace
{
/// A small seeded source for humanising, apart from the game's random numbers.
struct Jitter
{
    std::uint64_t state;
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<float>(static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0);
    }
};

const SoundRecipe& Instrument(const MusicPiece& piece, const MusicTrack& track)
{
    for (auto& [name, recipe] : piece.instruments)
        if (name == track.instrument)
            return recipe;
    throw Exception(fmt::format("Piece '{}' has no instrument '{}' for track '{}'.", piece.name,
                                track.instrument, track.name));
}

/// Master steps that remember nothing between samples run after the wrap; the rest before.
bool Memoryless(const EffectStep& step)
{
    return step.kind == EffectStep::Kind::Shape || step.kind == EffectStep::Kind::Gain;
}
} // namespace

Signal Sequencer::Render(const MusicPiece& piece, bool normalize)
{
    const int rate = piece.rate;
    const double secondsPerBeat = 60.0 / piece.tempo;
    const auto loopFrames = static_cast<std::size_t>(std::llround(piece.Seconds() * rate));
    const std::size_t frames = loopFrames + static_cast<std::size_t>(piece.tail * static_cast<float>(rate));
    Signal mix(rate, 2, frames);
    Signal send(rate, 2, frames);
    Jitter jitter{piece.seed * 0x9E3779B97F4A7C15ull + 77};

    // Notes are rendered on several threads at once and mixed in their order, so the result is
    // the same however the threads run. A track without effects of its own is mixed straight
    // into the piece; only one with effects needs a lane of its own.
    const std::size_t batch = std::max(2u, std::thread::hardware_concurrency());
    for (std::size_t t = 0; t < piece.tracks.size(); ++t)
    {
        const MusicTrack& track = piece.tracks[t];
        const SoundRecipe& instrument = Instrument(piece, track);
        const float transpose = std::pow(2.0f, static_cast<float>(track.transpose) / 12.0f);
        const bool ownLane = !track.effects.empty();
        const float gain = signal_ops::DbToGain(track.gainDb);
        Signal lane = ownLane ? Signal(rate, 2, frames) : Signal();
        Signal& target = ownLane ? lane : mix;

        std::vector<NoteContext> contexts;
        std::vector<std::size_t> starts;
        for (std::size_t n = 0; n < track.notes.size(); ++n)
        {
            const MusicNote& note = track.notes[n];
            double start = note.beat * secondsPerBeat + piece.humanizeTime * jitter.Next();
            NoteContext context;
            context.frequency = note.frequency * transpose;
            context.gate = static_cast<float>(note.beats * secondsPerBeat) * track.legato;
            context.velocity =
                std::clamp(note.velocity * (1.0f + piece.humanizeVelocity * jitter.Next()), 0.0f, 1.0f);
            context.seed = (t + 1) * 1000003ull + n;
            contexts.push_back(context);
            starts.push_back(static_cast<std::size_t>(std::max(0.0, start) * rate));
        }
        for (std::size_t first = 0; first < contexts.size(); first += batch)
        {
            std::vector<std::future<Signal>> sounds;
            for (std::size_t n = first; n < std::min(first + batch, contexts.size()); ++n)
                sounds.push_back(std::async(std::launch::async, [&instrument, context = contexts[n]]
                                            { return Synth::RenderNote(instrument, context); }));
            for (std::size_t k = 0; k < sounds.size(); ++k)
            {
                Signal sound = sounds[k].get();
                std::size_t at = starts[first + k];
                if (at >= frames)
                    continue;
                if (sound.Frames() > frames - at)
                    sound.Resize(frames - at);
                auto place = [&](Signal& into, float g)
                {
                    if (sound.channels == 1)
                        signal_ops::MixMono(into, sound.samples, at, g, track.pan);
                    else
                        signal_ops::Mix(into, sound, at, g);
                };
                place(target, ownLane ? 1.0f : gain);
                if (!ownLane && track.reverbSend > 0)
                    place(send, gain * track.reverbSend);
            }
        }
        if (ownLane)
        {
            Synth::ApplyEffects(lane, track.effects, 440.0f, false);
            lane.Resize(frames);
            signal_ops::Mix(mix, lane, 0, gain);
            if (track.reverbSend > 0)
                signal_ops::Mix(send, lane, 0, gain * track.reverbSend);
        }
    }
    if (piece.hasReverb)
    {
        Reverb wetOnly = piece.reverb;
        wetOnly.dry = 0;
        wetOnly.Apply(send, false);
        signal_ops::Mix(mix, send, 0, 1.0f);
    }

    std::vector<EffectStep> before, after;
    for (const auto& step : piece.master)
        (piece.loop && Memoryless(step) ? after : before).push_back(step);
    Biquad::Filter(mix, Biquad::Type::HighPass, Curve(18.0f), 0.707f);
    // Shapers on the whole mix are set for a mix that peaks at full scale.
    if (normalize)
        signal_ops::NormalizePeak(mix, -0.1f);
    Synth::ApplyEffects(mix, before, 440.0f, false);
    if (piece.loop)
    {
        signal_ops::WrapTail(mix, loopFrames);
        if (normalize)
            signal_ops::NormalizePeak(mix, -0.1f);
        Synth::ApplyEffects(mix, after, 440.0f, false);
        signal_ops::RemoveDc(mix);
    }
    if (normalize)
        signal_ops::NormalizePeak(mix, piece.peakDb);
    if (!piece.loop)
    {
        // The tail is cut where it falls below -60 dBFS and faded over its last quarter second,
        // so that it dies away instead of stopping.
        signal_ops::TrimTail(mix, normalize ? -60.0f : -90.0f);
        signal_ops::FadeOut(mix, std::min(0.25f, 0.1f * mix.Seconds()));
    }
    return mix;
}

AudioClipPtr Sequencer::Build(const MusicPiece& piece)
{
    Signal s = Render(piece);
    return AudioClip::Create(piece.name, s.channels, s.rate, std::move(s.samples));
}

} // namespace engine
