#pragma once

/// The leaderboards: one per match scene, named after it.
class Highscore
{
public:
    /// Posts the match's kill count to the leaderboard of the scene just played; any other
    /// scene logs "Unknown Map: " with its name and posts nothing.
    static void Upload();
};
