#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The game's build-time configuration, read from content/config.json (a JSON object). Keys
/// that the game does not know are ignored, so the file can carry settings for later parts.
struct GameConfig
{
    /// A name the game uses for an achievement or leaderboard, and the game-services id of it.
    struct ServiceId
    {
        std::string name;
        std::string id;

        template <class M>
        void Map(M& m)
        {
            m.Field("name", name);
            m.Field("id", id);
        }
    };

    /// The pass phrase of the saved data (see Encryptor): 17 printable ASCII characters.
    std::string passPhrase;
    /// The application's id with the advert service.
    std::string advertId;
    /// The 59 achievements and the 12 leaderboards (one per match scene, named after it).
    std::vector<ServiceId> achievements;
    std::vector<ServiceId> leaderboards;

    static constexpr std::size_t kAchievementCount = 59;
    static constexpr std::size_t kLeaderboardCount = 12;

    /// The id of the achievement or leaderboard of that name; an unknown name raises
    /// engine::Exception.
    const std::string& AchievementId(std::string_view name) const;
    const std::string& LeaderboardId(std::string_view name) const;
    /// Whether a leaderboard has that name.
    bool HasLeaderboard(std::string_view name) const;

    /// The configuration loaded at boot; empty before.
    static const GameConfig& Current();
    static void SetCurrent(GameConfig config);

    /// Reads and checks the file. A file that cannot be read, is not a JSON object, lacks a key
    /// or holds a bad value raises engine::FormatError naming the file and the key (never the
    /// pass phrase itself).
    static GameConfig Load(const std::filesystem::path& file);
};
