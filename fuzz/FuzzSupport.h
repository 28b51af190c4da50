#pragma once

#include "foundation/Encryptor.h"
#include "foundation/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/storage/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

/// What the fuzz targets share: a scratch folder, the game's own pass phrase, and a check that
/// stops the run with a message (libFuzzer keeps the input that made it stop).
namespace fuzz
{

/// A folder of its own for this process, in memory when the machine has /dev/shm (syncs cost
/// nothing there); emptied before each input and removed at exit.
inline const std::filesystem::path& Scratch()
{
    static const std::filesystem::path folder = []
    {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tessarok-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        static const std::string removed = pattern;
        std::atexit([] { std::filesystem::remove_all(removed); });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void EmptyScratch()
{
    for (const auto& entry : std::filesystem::directory_iterator(Scratch()))
        std::filesystem::remove_all(entry.path());
}

/// Once per process: the pass phrase of content/config.json, and a quiet log.
inline void Prepare()
{
    static const bool prepared = []
    {
        engine::Log::SetConsoleLevel(engine::Log::Level::Error);
        Encryptor::SetPassPhrase(
            GameConfig::Load(std::filesystem::path(TESSAROK_CONTENT_DIR) / "config.json").passPhrase);
        return true;
    }();
    (void)prepared;
}

inline void Write(const std::filesystem::path& file, std::string_view bytes)
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Read(const std::filesystem::path& file)
{
    return engine::FileSystem::ReadText(file).text;
}

/// The entries of the scratch folder other than `except`.
inline std::vector<std::filesystem::path> Others(const std::filesystem::path& folder,
                                                 const std::filesystem::path& except)
{
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path() != except)
            found.push_back(entry.path());
    return found;
}

/// Stops the run when `holds` is false.
inline void Require(bool holds, std::string_view what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

} // namespace fuzz
