#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Signal.h"
#include "platform/audio/SoundRecipe.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// What a note asks of an instrument.
struct NoteContext
{
    float frequency = 440;
    /// Seconds the note is held.
    float gate = 0.25f;
    float velocity = 1;
    std::uint64_t seed = 1;
};

/// Turns recipes into sound: renders the layers, runs the effect chains and finishes the
/// result (offset removed, end faded, peak normalised).
class Synth
{
public:
    /// The finished sound of a recipe.
    static Signal Render(const SoundRecipe& recipe);
    /// The finished sound as a clip, carrying the recipe's per-play variation.
    static AudioClipPtr Build(const SoundRecipe& recipe);
    /// One note of an instrument, at the level its layers and the velocity give: not
    /// normalised, so that notes keep their balance within a piece.
    static Signal RenderNote(const SoundRecipe& instrument, const NoteContext& note);
    /// Runs a chain over a signal; `noteHz` resolves filters that follow the note. Echo and
    /// reverb lengthen the signal by their tails when `lengthen`.
    static void ApplyEffects(Signal& signal, const std::vector<EffectStep>& chain, float noteHz,
                             bool lengthen);
};

} // namespace engine
