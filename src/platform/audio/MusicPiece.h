#pragma once

#include "platform/audio/Reverb.h"
#include "platform/audio/SoundRecipe.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine
{

struct MusicNote
{
    /// Start and length in beats from the start of the piece.
    double beat = 0;
    double beats = 1;
    float frequency = 440;
    float velocity = 0.8f;
};

/// One line of a piece: the notes one instrument plays, with its level, place and effects.
struct MusicTrack
{
    std::string name;
    std::string instrument;
    float gainDb = 0;
    float pan = 0;
    /// How much goes to the piece's shared reverb.
    float reverbSend = 0;
    /// The part of each note's length that it is held (below 1 detaches the notes).
    float legato = 0.9f;
    int transpose = 0;
    std::vector<EffectStep> effects;
    std::vector<MusicNote> notes;
};

/// A piece of music: instruments made from recipes, tracks of notes and a shared reverb.
/// A looping piece is exactly `lengthBeats` long and what rings past its end is heard at its
/// start, so it repeats without a seam.
struct MusicPiece
{
    std::string name;
    int rate = 48000;
    float tempo = 100;
    int beatsPerBar = 4;
    double lengthBeats = 16;
    bool loop = true;
    float peakDb = -1;
    /// Seconds rendered past the end for releases and reverb.
    float tail = 4;
    /// Random spread of note starts (seconds) and velocities (a fraction), seeded.
    float humanizeTime = 0;
    float humanizeVelocity = 0;
    std::uint64_t seed = 1;
    std::vector<std::pair<std::string, SoundRecipe>> instruments;
    std::vector<MusicTrack> tracks;
    bool hasReverb = false;
    Reverb reverb;
    std::vector<EffectStep> master;

    double Seconds() const { return lengthBeats * 60.0 / tempo; }
};

} // namespace engine
