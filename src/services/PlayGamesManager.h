#pragma once

#include "foundation/Callbacks.h"
#include "platform/core/Component.h"

#include <functional>
#include <memory>
#include <string>

class PlayerData;

/// The cloud load's result: the profile read from the cloud, or null when it holds none.
using OnPlayerGameDataRead = std::function<void(std::shared_ptr<PlayerData>)>;

/// Kept-alive wrapper around the game-services client: one sign-in per run, one cloud copy of
/// the profile in the saved game "data1", achievement unlocks and leaderboard scores. While the
/// player is not signed in every operation returns at once and calls no callback, so the rest
/// of the game works unchanged without the services.
class PlayGamesManager : public engine::Component
{
public:
    using VoidCallback = TessarokGame::Callbacks::VoidCallback;
    static constexpr const char* kClassName = "PlayGamesManager";
    static PlayGamesManager* Instance() { return m_Instance; }

    std::string saveKey = "data1";

    bool LoggedIn() const { return m_LoggedIn; }
    bool Authenticated() const { return m_Authenticated; }

    void SignIn(const VoidCallback& onSuccess, const VoidCallback& onFailed);
    void Save(const PlayerData& newSaveData, VoidCallback onSuccess, VoidCallback onFailed);
    void Load(OnPlayerGameDataRead onSuccess, VoidCallback onFailed);
    void UnlockAchievement(const std::string& achievementId, VoidCallback onSuccess, VoidCallback onFailed);
    void UploadHighscore(const std::string& leaderboardId, int score, VoidCallback onSuccess,
                         VoidCallback onFailed);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Routine CoFollowLanguage();

private:
    static PlayGamesManager* m_Instance;
    bool m_Kept = false;
    bool m_LoggedIn = false;
    bool m_Authenticated = false;
};
