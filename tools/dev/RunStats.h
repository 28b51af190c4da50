#pragma once

#include "platform/core/Ref.h"

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>

class Enemy;

/// What the process holds at one moment: its resident memory, the engine's objects and
/// components, and the events' listeners. Taken at intervals, it shows whether a long run grows.
struct Census
{
    double rssMb = 0;
    std::int64_t objects = 0;
    std::int64_t listeners = 0;

    static Census Take();
    /// One line of JSON: the moment (game seconds), the scene and the three counts.
    std::string Json(double gameSeconds, const std::string& scene) const;
};

/// What a run reports of a match: kills seen, the wave reached, the guns and the rounds bought,
/// and a hash of the player's and the zombies' positions and hit points and the points, taken
/// twice a game second, so that two runs can be compared for being the same.
class RunStats
{
public:
    /// Looks at the match after a frame; `inScene` is game seconds since the scene arrived.
    void Sample(double inScene);

    int Kills() const { return m_Kills; }
    int Wave() const { return m_Wave; }
    /// Guns that came into a weapon slot after the first look, each counted once.
    int GunsBought() const { return static_cast<int>(m_Guns.size()) - m_StartingGuns; }
    /// Frames in which points were spent and the gun in hand gained rounds.
    int AmmoBought() const { return m_AmmoBought; }
    std::uint64_t Hash() const { return m_Hash; }
    /// Reloads of the gun in hand that came to their end.
    int Reloads() const { return m_Reloads; }
    /// Reloads that went on for kStuckReloadSeconds of game time in hand: no clip is that long,
    /// so the event that ends it was missed.
    int StuckReloads() const { return m_StuckReloads; }
    static constexpr double kStuckReloadSeconds = 20;

    /// Brings the player's hit points back to full, now and after every hit.
    static void TopUpPlayer();
    /// The most memory the process has held, in megabytes.
    static double PeakRssMb();
    /// The memory the process holds now, in megabytes.
    static double RssMb();

private:
    void Mix(double value);

    void SampleShopping();
    void SampleReload();

    int m_Kills = 0;
    std::set<std::string> m_Guns;
    int m_StartingGuns = -1;
    int m_AmmoBought = 0;
    int m_LastPoints = -1;
    int m_LastRounds = -1;
    std::string m_LastGun;
    int m_Wave = 0;
    int m_Reloads = 0;
    int m_StuckReloads = 0;
    /// The gun in hand whose reload is watched, and when that reload began.
    const void* m_ReloadingGun = nullptr;
    double m_ReloadSince = 0;
    bool m_ReloadCounted = false;
    long m_NextHashAt = 0;
    std::uint64_t m_Hash = 1469598103934665603ull;
    // Keyed by the pooled zombie; each comes back alive from its pool many times.
    struct Seen
    {
        /// Empty once the zombie's object is gone (its scene was left).
        engine::Ref<Enemy> zombie;
        bool alive = false;
    };
    std::unordered_map<const Enemy*, Seen> m_Alive;
};
