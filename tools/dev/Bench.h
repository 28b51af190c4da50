#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct BenchOptions
{
    /// Live zombies kept chasing the player.
    int zombies = 100;
    /// A quality level 0..4 to draw at, off screen at 1280x720; unset: nothing is drawn.
    std::optional<int> render;
    /// Game seconds measured, after the crowd has gathered.
    double seconds = 60;
    std::uint64_t seed = 1;
    /// With `render`: a PNG of the last measured frame, to see what was drawn.
    std::string picture;
};

struct BenchResult
{
    int zombies = 0;
    /// Wall time of one whole engine step (with drawing: and the swap) over the measured frames.
    double frameMsMean = 0;
    double frameMsP99 = 0;
    double frameMsMax = 0;
    /// From the start of the run to the end of the first frame that showed the menu.
    double menuMs = 0;
    /// The loading work of the match scene: its frames' wall time beyond that of the loading
    /// screen's idle frames, which its fixed waits are made of.
    double loadMs = 0;
    /// The longest frame while the match scene loaded (how long the window went unanswered).
    double loadFrameMaxMs = 0;
    /// The fewest live zombies at the start of a measured frame (the rest were being replaced).
    int zombiesMin = 0;
    /// With drawing: the mean triangles and draw calls of the 3D scene per measured frame.
    double triangles = 0;
    double drawCalls = 0;
    int kills = 0;
    /// Errors logged over the whole run.
    int errors = 0;
    double rssMb = 0;

    /// One line of JSON.
    std::string Json() const;
};

/// Boots the real game as autoplay does, goes to "sv_urban" and keeps `zombies` live zombies
/// chasing a player who keeps firing and does not die, then steps `seconds` of game time at
/// 60 frames a second as fast as the machine allows and times every step. Everything but the
/// drawing runs without `render`, the sound mixed into memory.
BenchResult PlayBench(const BenchOptions& options);

/// Prints `PlayBench`'s JSON line; returns 1 when an error was logged or the player died.
int RunBench(const BenchOptions& options);
