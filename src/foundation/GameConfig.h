#pragma once

#include <filesystem>
#include <string>

/// The game's build-time configuration, read from content/config.json (a JSON object). Keys
/// that the game does not know are ignored, so the file can carry settings for later parts.
struct GameConfig
{
    /// The pass phrase of the saved data (see Encryptor): 17 printable ASCII characters.
    std::string passPhrase;

    /// Reads and checks the file. A file that cannot be read, is not a JSON object, lacks a key
    /// or holds a bad value raises engine::FormatError naming the file and the key (never the
    /// pass phrase itself).
    static GameConfig Load(const std::filesystem::path& file);
};
