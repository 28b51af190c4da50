#pragma once

#include "platform/online/GameServicesClient.h"

#include <deque>
#include <filesystem>
#include <set>

namespace engine::online
{

/// The game-services client of this build: it keeps the saved games, achievements and best
/// scores as files in one folder (the data folder's "services/"). It answers on the next frame,
/// as a networked service would, and each step can be made to fail for tests.
class LocalGameServices final : public GameServicesClient
{
public:
    enum class Step
    {
        SignIn,
        Open,
        Read,
        Commit,
        Achievement,
        Score,
        Load
    };

    explicit LocalGameServices(std::filesystem::path folder);
    ~LocalGameServices() override;

    /// Offline: every sign-in fails.
    void SetOffline(bool offline) { m_Offline = offline; }
    void SetFailing(Step step, bool failing);
    /// Without saved games the saved-game calls report "not available" to their callers.
    void SetSavedGamesAvailable(bool available) { m_SavedGames = available; }
    const std::filesystem::path& Folder() const { return m_Folder; }
    /// Delivers the answers queued before this call. The engine calls it once per frame.
    void Pump();
    std::size_t PendingAnswers() const { return m_Answers.size(); }

    void Authenticate(std::function<void(bool)> done) override;
    bool IsAuthenticated() const override { return m_Authenticated; }
    bool HasSavedGames() const override { return m_SavedGames; }
    void OpenWithAutomaticConflictResolution(
        const std::string& name, std::function<void(SavedGameStatus, SavedGameMetadata)> done) override;
    void ReadBinaryData(const SavedGameMetadata& game,
                        std::function<void(SavedGameStatus, std::vector<std::uint8_t>)> done) override;
    void CommitUpdate(const SavedGameMetadata& game, const SavedGameUpdate& update,
                      std::vector<std::uint8_t> data,
                      std::function<void(SavedGameStatus, SavedGameMetadata)> done) override;
    void ReportProgress(const std::string& achievementId, double progress,
                        std::function<void(bool)> done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     std::function<void(bool)> done) override;
    void LoadAchievements(std::function<void(bool, std::vector<AchievementState>)> done) override;
    void LoadScores(std::function<void(bool, std::vector<LeaderboardScore>)> done) override;
    void ShowAchievements() override;
    void ShowLeaderboards() override;

private:
    void Answer(std::function<void()> answer);
    void EnsurePumped();
    bool Fails(Step step) const { return m_Failing.contains(step); }
    std::filesystem::path SavedDataPath(const std::string& name) const;
    std::filesystem::path SavedMetaPath(const std::string& name) const;
    SavedGameMetadata ReadMeta(const std::string& name) const;

    std::filesystem::path m_Folder;
    bool m_Offline = false;
    bool m_Authenticated = false;
    bool m_SavedGames = true;
    std::set<Step> m_Failing;
    std::deque<std::function<void()>> m_Answers;
    const void* m_PumpEngine = nullptr;
    int m_PumpStep = 0;
};

} // namespace engine::online
