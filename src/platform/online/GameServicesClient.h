#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::online
{

enum class SavedGameStatus
{
    Success,
    TimeoutError,
    AuthenticationError,
    InternalError
};

/// What the client knows of one saved game.
struct SavedGameMetadata
{
    std::string name;
    /// Total played time in seconds, as last committed.
    double totalTimePlayed = 0;
    std::string description;
    bool isOpen = false;
};

/// A change of a saved game's metadata committed with its data.
struct SavedGameUpdate
{
    double totalTimePlayed = 0;
    std::string description;
};

struct AchievementState
{
    std::string id;
    bool unlocked = false;
    double progress = 0;
};

struct LeaderboardScore
{
    std::string id;
    std::int64_t best = 0;
    bool hasScore = false;
};

/// The game-services client: sign-in, saved games, achievements and leaderboards. Every answer
/// arrives through its callback on the main thread, on a later frame than the request. A real
/// service replaces the local implementation behind this interface.
class GameServicesClient
{
public:
    virtual ~GameServicesClient() = default;

    virtual void Authenticate(std::function<void(bool)> done) = 0;
    virtual bool IsAuthenticated() const = 0;
    /// False when the saved-game part of the service is not available.
    virtual bool HasSavedGames() const = 0;

    /// Opens (creating if needed) a saved game; on a conflict the copy with the longest play
    /// time is kept.
    virtual void
    OpenWithAutomaticConflictResolution(const std::string& name,
                                        std::function<void(SavedGameStatus, SavedGameMetadata)> done) = 0;
    virtual void ReadBinaryData(const SavedGameMetadata& game,
                                std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done) = 0;
    virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                              std::vector<std::uint8_t> data,
                              std::function<void(SavedGameStatus, SavedGameMetadata)> done) = 0;

    /// Progress 100 unlocks.
    virtual void ReportProgress(const std::string& achievementId, double progress,
                                std::function<void(bool)> done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             std::function<void(bool)> done) = 0;

    /// For the game's own achievement and leaderboard screens.
    virtual void LoadAchievements(std::function<void(bool, std::vector<AchievementState>)> done) = 0;
    virtual void LoadScores(std::function<void(bool, std::vector<LeaderboardScore>)> done) = 0;

    /// Open the client's own screens over the current scene.
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

/// The client in use for the process; the local one unless something else was installed.
class GameServices
{
public:
    static GameServicesClient& Client();
    static void Install(std::unique_ptr<GameServicesClient> client);
    static void Reset();
};

} // namespace engine::online
