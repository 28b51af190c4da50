#pragma once

#include <cstdint>
#include <string>

struct AutoplayOptions
{
    std::string scene = "Main";
    double seconds = 10;
    std::uint64_t seed = 1;
    std::string dataDir;
    float fps = 60;
};

/// Boots the real game with no devices, goes to the scene, runs the given game seconds as fast
/// as it can and prints one JSON line. Returns the process status: 1 when any error was logged.
int RunAutoplay(const AutoplayOptions& options);
