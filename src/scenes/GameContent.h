#pragma once

namespace engine
{
class SoundLibrary;
}

/// The game's shared content, loaded from the content folder on first use and kept for the
/// process, across restarts of the engine (clips are built when first asked for; they hold no
/// device resources).
class GameContent
{
public:
    static engine::SoundLibrary& Sounds();
    static void Reset();
};
