#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicPiece.h"
#include "platform/audio/Signal.h"

namespace engine
{

/// Plays a piece's notes on its instruments and mixes the tracks into a stereo signal.
class Sequencer
{
public:
    /// The finished piece, normalised to its peak unless told not to (to compare the levels of
    /// tracks rendered alone); a loop is exactly its length.
    static Signal Render(const MusicPiece& piece, bool normalize = true);
    static AudioClipPtr Build(const MusicPiece& piece);
};

} // namespace engine
