#pragma once

#include "platform/audio/AudioSystem.h"
#include "platform/storage/FolderLock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine
{
class Engine;
}

/// How the game is started: by the player (a window), or by a tool (no devices at all).
struct GameOptions
{
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    /// What the build made from the content; by default beside the content folder.
    std::filesystem::path generatedDir;
    bool touch = false;
    bool fullscreen = false;
    bool offline = false;
    /// No sound device at all: every sound call works and nothing is heard.
    bool silent = false;
    std::uint64_t seed = 1;
};

/// Everything the game needs before its first scene: the data folder and its log file, the
/// configuration (the saved data's pass phrase), the settings store and the game-services
/// client. Then it registers the scenes and loads the boot scene.
class GameBootstrap
{
public:
    /// $XDG_DATA_HOME/tessarok, or ~/.local/share/tessarok.
    static std::filesystem::path DefaultDataDir();
    /// <folder of the executable>/../share/tessarok/content.
    static std::filesystem::path DefaultContentDir();
    /// The audio system's options for the game, in the given mode.
    static engine::AudioOptions AudioOptionsFor(engine::AudioMode mode);
    static constexpr float kWorldHeadroom = 0.6f;

    /// Prepares the process; throws engine::Exception with a clear message when it cannot
    /// (no writable data folder, another copy of the game on the same data folder, missing or
    /// bad configuration).
    explicit GameBootstrap(GameOptions options);
    ~GameBootstrap();

    const GameOptions& Options() const { return m_Options; }

    /// Registers every scene with the engine and loads the boot scene at the end of the next
    /// frame.
    void Start(engine::Engine& engine);

    /// Writes the settings store; called when the application quits.
    void SaveSettings();

private:
    GameOptions m_Options;
    /// Held for the whole run, so that a second copy cannot overwrite this one's progress.
    engine::FolderLock m_DataLock;
};
