#pragma once

#include "platform/online/GameServicesClient.h"

#include <string>
#include <vector>

namespace engine::online
{

/// The game services' own screens, drawn over whatever scene is active: the list of
/// achievements with their state, the list of leaderboards with the player's best scores, and
/// the short notice of a new unlock. The game hands over the titles and texts of its services
/// project (in the player's language); an id without an entry shows as itself.
class ServicesOverlay
{
public:
    struct Entry
    {
        std::string id;
        std::string title;
        std::string text;
    };
    struct Texts
    {
        std::string achievements = "Achievements";
        std::string leaderboards = "Leaderboards";
        std::string close = "Close";
        std::string unlocked = "Unlocked";
        std::string locked = "Locked";
        std::string signedOut = "Not signed in.";
        std::string unlockNotice = "Achievement unlocked";
        /// "{0}" is the best score.
        std::string best = "Best: {0}";
        std::string noScore = "No score yet";
        /// "{0}" unlocked of "{1}".
        std::string progress = "{0} / {1}";
    };

    static void SetCatalogue(std::vector<Entry> achievements, std::vector<Entry> leaderboards, Texts texts);

    /// Opens the achievements screen: every achievement of the catalogue, unlocked ones first
    /// marked as such; signed out, the screen says so and lists nothing.
    static void OpenAchievements(const std::vector<AchievementState>& states, bool signedIn);
    /// Opens the leaderboards screen: every leaderboard of the catalogue with the best score.
    static void OpenLeaderboards(const std::vector<LeaderboardScore>& scores, bool signedIn);
    /// Shows the unlock notice of `achievementId` for a few seconds at the top of the screen.
    static void Notify(const std::string& achievementId);

    static bool IsOpen();
    /// Closes an open screen; false when none was open.
    static bool Close();
    /// The notice currently shown (empty for none): for tests and tools.
    static std::string ShownNotice();
    /// The rows of the open screen, top to bottom, as "title | state or score".
    static std::vector<std::string> Rows();
    /// Forgets the catalogue (the engine shuts down).
    static void Reset();
};

} // namespace engine::online
