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
    /// "standard", "hardcore" or "insane".
    std::string difficulty = "standard";
    bool touch = false;
    /// The player's hit points are topped up before every frame.
    bool invulnerable = false;
    /// A folder for a picture every ten game seconds; empty: nothing is drawn.
    std::string shots;
    /// The weapon the armory would send to the shooting range ("ShootingRange" only).
    std::string weapon;
    /// Random taps, drags, keys, back presses, resizes and focus changes instead of the bot.
    bool monkey = false;
    /// Drops the developer's test scenario into the match when it arrives: 10000 points, the
    /// RecAR15 a second later, and four mutants from the first mutant spawn point.
    bool scenario = false;
    /// "new": the profile of a first run (or the data folder's); "equipped": every weapon owned
    /// with its upgrades fitted, the best rifle and pistol a loadout may start with, level 30.
    std::string profile = "new";
    /// When above 0: a census line (memory, objects, listeners) every so many game seconds
    /// and at every change of scene, before the closing line.
    double reportEvery = 0;
};

struct AutoplayResult
{
    std::string endScene;
    int errors = 0;
    double gameSeconds = 0;
    int kills = 0;
    int gunsBought = 0;
    int ammoBought = 0;
    /// Survival: the wave reached (in progress at the end) and the waves cleared.
    int wave = 0;
    int wavesCleared = 0;
    /// Defense and Offense: the mission was completed.
    bool cleared = false;
    /// Defense: entry areas still standing at the end; Offense: areas secured.
    int defended = 0;
    int secured = 0;
    double rssMb = 0;
    /// Times the game was started again after a quit (monkey runs).
    int restarts = 0;
    std::uint64_t stateHash = 0;
    /// Reloads finished, and reloads that never ended (see RunStats::StuckReloads).
    int reloads = 0;
    int stuckReloads = 0;
    /// Changes of the active scene, the loading screen included.
    int sceneChanges = 0;
    /// Objects and listeners alive at the end of the run, before the engine shuts down.
    std::int64_t objects = 0;
    std::int64_t listeners = 0;

    /// One line of JSON.
    std::string Json() const;
};

/// Prints census lines for a run that asked for them: at a change of scene and every
/// `reportEvery` game seconds.
class CensusReporter
{
public:
    explicit CensusReporter(double every) : m_Every(every) {}
    /// Called after each frame; `seconds` is the run's game time.
    void Frame(double seconds, const std::string& scene);
    int SceneChanges() const { return m_SceneChanges; }

private:
    double m_Every;
    double m_Next = 0;
    std::string m_Scene;
    int m_SceneChanges = -1;
};

/// Plays as `RunAutoplay` does and returns what it would print.
AutoplayResult PlayAutoplay(const AutoplayOptions& options);

/// Boots the real game with no devices (an off-screen window when pictures are asked for),
/// goes to the scene, lets the match bot play it when it is a match, runs the given game
/// seconds as fast as it can and prints one JSON line. Returns the process status: 1 when any
/// error was logged.
int RunAutoplay(const AutoplayOptions& options);
