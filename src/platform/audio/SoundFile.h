#pragma once

#include "platform/audio/MusicPiece.h"
#include "platform/audio/SoundRecipe.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A named entry of a sound file: a sound recipe, or a piece of music when `isMusic`.
struct SoundDefinition
{
    std::string name;
    std::string file;
    bool isMusic = false;
    SoundRecipe recipe;
    MusicPiece music;
};

/// Reads the entries of one JSON sound file: an object of named recipes and pieces. Every
/// fault (malformed text, an unknown or missing key, a value out of range, a wrong note)
/// throws `FormatError` as "<file>: <key path>: <what>", e.g.
/// "interface.json: click.layers[0].source: unknown source 'sinus'".
std::vector<SoundDefinition> ReadSoundFile(std::string_view text, const std::string& file);

/// The frequency of a note name such as "A4" (440 Hz), "C#3" or "Bb2"; 0 when it is none.
float NoteFrequency(std::string_view name);

} // namespace engine
