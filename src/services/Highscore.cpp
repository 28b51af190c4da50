/*
 * Sends the current mode's kill count, or 0 without a mode, to the current map's leaderboard if
 * the configuration has one.
 */
#include "services/Highscore.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GameConfig.h"
#include "match/GameModeBase.h"
#include "platform/core/Log.h"
#include "services/PlayGamesManager.h"

void Highscore::Upload()
{
    const GameModeBase* mode = GameModeBase::Instance();
    const int score = mode ? mode->Killed() : 0;
    const std::string map = AsyncSceneLoader::CurrentMap.value_or("");
    const GameConfig& config = GameConfig::Current();
    // Tested first, so LeaderboardId is asked only for a known map.
    if (!config.HasLeaderboard(map))
    {
        engine::Log::Info("Unknown Map: {}", map);
        return;
    }
    if (auto* services = PlayGamesManager::Instance())
        services->UploadHighscore(config.LeaderboardId(map), score, {}, {});
}
