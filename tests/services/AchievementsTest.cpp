/*
 * Drives the game-over achievement check and the highscore upload against the local game services,
 * and judges both by the JSON files those services write. A case puts its input into shared state,
 * namely the saved profile, GlobalData::Difficulty, the current map and the mode object in the
 * scene, then triggers the report, lets two frames pass and reads the file back. Because that
 * state outlives a case, each test sets the parts that would otherwise add ids to its result. The
 * fixture insists on a signed-in client; one test signs it out again to show that nothing gets
 * written then.
 */
#include "support/GameFixture.h"
#include "support/LogCapture.h"

#include "foundation/AsyncSceneLoader.h"
#include "foundation/GameConfig.h"
#include "foundation/GlobalData.h"
#include "match/SurvivalGameMode.h"
#include "menus/MainScene.h"
#include "platform/core/GameObject.h"
#include "platform/online/LocalGameServices.h"
#include "platform/storage/FileSystem.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "services/Highscore.h"

#include <nlohmann/json.hpp>

#include <set>

using TessarokGame::Difficulty;

namespace
{
/// A finished Survival match that reached `reached`.
class FinishedSurvival : public SurvivalGameMode
{
public:
    // Writes the wave straight into the base class's counter, so a case can claim wave 39 without
    // a match being played.
    void Reach(int wave) { m_Waves = wave; }
};

// The other modes are told apart by their class name.
class DefenseGameMode : public GameModeBase
{
public:
    // A lone co_return makes this a coroutine that ends without doing anything, so the mode exists
    // in the scene but runs no match.
    engine::Routine CoManageGame() override { co_return; }
};
// Renaming this class or DefenseGameMode would change what the cases test, since the name itself
// is the input.
class OffenseGameMode : public GameModeBase
{
public:
    engine::Routine CoManageGame() override { co_return; }
};

enum class ModeKind
{
    // Stands for a scene without a mode object; Mode() then only removes the old one and returns
    // null.
    None,
    Survival,
    Defense,
    Offense
};
} // namespace

/// Game-over reports through the signed-in local services, read back from their files.
class AchievementsTest : public GameTest
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no case is judged against a
    // client that failed to sign in.
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
        ASSERT_TRUE(engine::online::GameServices::Client().IsAuthenticated());
    }

    std::filesystem::path Services() const { return m_DataDir / "services"; }

    // Collects the ids marked as unlocked in the achievement file, read anew on each call.
    std::set<std::string> Unlocked() const
    {
        std::set<std::string> ids;
        auto read = engine::FileSystem::ReadText(Services() / "achievements.json");
        // An unreadable file counts as nothing unlocked. GameOver() deletes the file first, so
        // this is the ordinary outcome when a game over reports nothing.
        if (read.status != engine::FileSystem::ReadResult::Status::Ok)
            return ids;
        const auto all = nlohmann::json::parse(read.text);
        // An entry without an "unlocked" flag counts as locked, so one that merely records
        // progress stays out of the set.
        for (auto& [id, state] : all.items())
            if (state.value("unlocked", false))
                ids.insert(id);
        return ids;
    }

    // Translates the configuration's achievement names into the ids the services store, so that
    // expected sets compare directly with Unlocked().
    static std::set<std::string> Ids(std::initializer_list<const char*> names)
    {
        std::set<std::string> ids;
        for (const char* name : names)
            ids.insert(GameConfig::Current().AchievementId(name));
        return ids;
    }

    /// A match of that mode in the scene, alone; the previous one is gone.
    GameModeBase* Mode(ModeKind kind, int waves = 0, bool clear = false)
    {
        if (auto* old = GameModeBase::Instance())
        {
            // The frame after Destroy lets the old mode go before a new one is added; with two in
            // the scene, the check could look at the wrong one.
            engine::Destroy(old->Owner());
            Frames(1);
        }
        if (kind == ModeKind::None)
            return nullptr;
        auto& object = Eng().ActiveScene().CreateObject("Mode");
        GameModeBase* mode = nullptr;
        if (kind == ModeKind::Survival)
        {
            auto& survival = object.AddComponent<FinishedSurvival>();
            survival.Reach(waves);
            mode = &survival;
        }
        else if (kind == ModeKind::Defense)
            mode = &object.AddComponent<DefenseGameMode>();
        else
            mode = &object.AddComponent<OffenseGameMode>();
        mode->SetClear(clear);
        return mode;
    }

    /// Runs a game over on a clean achievement file and returns what it unlocked.
    std::set<std::string> GameOver()
    {
        // Without this, unlocks from the previous case would still be in the file and would mix
        // with this one's.
        std::filesystem::remove(Services() / "achievements.json");
        Achievements::CheckAchievements();
        // The client answers on a later frame, so the file is read only after some have run.
        Frames(2);
        return Unlocked();
    }
};

// The expected set is a sum of independent parts: one id for the difficulty, one for the mode, one
// for a cleared match and one per wave mark reached. Standard adds no id of its own.
TEST_F(AchievementsTest, ModeAndDifficultyAchievementsFollowTheFinishedMatch)
{
    struct Case
    {
        const char* name;
        Difficulty difficulty;
        ModeKind mode;
        int waves;
        bool clear;
        std::set<std::string> expected;
    };
    // Wave marks are inclusive and add up: wave 39 gives the ids for 10, 20 and 30, wave 40 adds
    // SurvivalWave40, and wave 9 gives none, leaving SurvivalMatch alone.
    const Case cases[] = {
        {"Defense lost on Standard", Difficulty::Standard, ModeKind::Defense, 0, false,
         Ids({"DefenseMatch"})},
        {"Defense cleared", Difficulty::Standard, ModeKind::Defense, 0, true,
         Ids({"DefenseMatch", "DefenseCleared"})},
        {"Offense cleared on Hardcore", Difficulty::Hardcore, ModeKind::Offense, 0, true,
         Ids({"HardcoreMatch", "OffenseMatch", "OffenseCleared"})},
        {"Survival ended in wave 39", Difficulty::Hardcore, ModeKind::Survival, 39, false,
         Ids({"HardcoreMatch", "SurvivalMatch", "SurvivalWave10", "SurvivalWave20", "SurvivalWave30"})},
        {"Survival ended in wave 40", Difficulty::Insane, ModeKind::Survival, 40, false,
         Ids({"InsaneMatch", "SurvivalMatch", "SurvivalWave10", "SurvivalWave20", "SurvivalWave30",
              "SurvivalWave40"})},
        {"Survival ended in wave 9", Difficulty::Standard, ModeKind::Survival, 9, false,
         Ids({"SurvivalMatch"})},
        {"no game mode", Difficulty::Insane, ModeKind::None, 0, false, Ids({"InsaneMatch"})},
    };
    // A default profile meets none of the profile thresholds, not even Level1, so whatever unlocks
    // here comes from the match.
    PlayerDataManager::SetSavedData(PlayerData{});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        GlobalData::Difficulty = c.difficulty;
        Mode(c.mode, c.waves, c.clear);
        EXPECT_EQ(GameOver(), c.expected);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
}

// Checks both sides of the thresholds. With no mode in the scene and Standard difficulty the match
// adds nothing, so the profile alone decides the result.
TEST_F(AchievementsTest, ProfileThresholdsAreMetExactlyAtTheirFigure)
{
    Mode(ModeKind::None);
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each is applied
        // to a fresh profile, so a case names just the fields it exercises.
        void (*set)(PlayerData&);
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {"4999 kills", [](PlayerData& p) { p.totalKills = 4999; },
         Ids({"Kills100", "Kills500", "Kills1000", "Kills2000"})},
        {"5000 kills", [](PlayerData& p) { p.totalKills = 5000; },
         Ids({"Kills100", "Kills500", "Kills1000", "Kills2000", "Kills5000"})},
        {"20000 kills", [](PlayerData& p) { p.totalKills = 20000; },
         Ids({"Kills100", "Kills500", "Kills1000", "Kills2000", "Kills5000", "Kills10000", "Kills20000"})},
        {"one short everywhere",
         [](PlayerData& p)
         {
             // Each counter here sits one below its first threshold: 499 against 500, 999 against
             // 1000, 99 against 100, 86 against 87. The nine weapon counters alone sum to 4491,
             // yet no Kills id is expected, because those follow totalKills.
             p.killsRevolver = p.killsPistol = p.killsSMG = p.killsShotgun = p.killsRifle = p.killsDMR =
                 p.killsSniperRifle = p.killsExplosive = p.killsSentry = 499;
             p.killsMobileSentry = 999;
             p.killsBrute = p.killsBomber = p.killsSWAT = p.killsHunter = p.killsCommando = 99;
             p.weaponsUpgraded = 86;
         },
         {}},
        {"every weapon class at 500",
         [](PlayerData& p)
         {
             // The sentry counter has a second step at 1000, so 500 must give SentryKills500
             // without SentryKills1000.
             p.killsRevolver = p.killsPistol = p.killsSMG = p.killsShotgun = p.killsRifle = p.killsDMR =
                 p.killsSniperRifle = p.killsExplosive = p.killsSentry = 500;
         },
         Ids({"RevolverKills500", "PistolKills500", "SMGKills500", "ShotgunKills500", "RifleKills500",
              "DMRKills500", "SniperRifleKills500", "ExplosiveKills500", "SentryKills500"})},
        {"sentries at 1000", [](PlayerData& p) { p.killsSentry = p.killsMobileSentry = 1000; },
         Ids({"SentryKills500", "SentryKills1000", "MobileSentryKills1000"})},
        {"every mutant at 100",
         [](PlayerData& p)
         { p.killsBrute = p.killsBomber = p.killsSWAT = p.killsHunter = p.killsCommando = 100; },
         Ids({"BruteKills100", "BomberKills100", "SWATKills100", "HunterKills100", "CommandoKills100"})},
        {"level 14", [](PlayerData& p) { p.level = 14; }, Ids({"Level1", "Level5", "Level10"})},
        {"level 35 and 87 upgrades",
         [](PlayerData& p)
         {
             // Levels unlock in steps of five after Level1 and accumulate, so 35 yields eight ids;
             // the ninth comes from the upgrades.
             p.level = 35;
             p.weaponsUpgraded = 87;
         },
         Ids({"Level1", "Level5", "Level10", "Level15", "Level20", "Level25", "Level30", "Level35",
              "UpgradeCollector"})},
    };
    GlobalData::Difficulty = Difficulty::Standard;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PlayerData profile;
        c.set(profile);
        PlayerDataManager::SetSavedData(profile);
        EXPECT_EQ(GameOver(), c.expected);
    }
}

TEST_F(AchievementsTest, NothingIsReportedWhileSignedOut)
{
    // The cast is unchecked and holds only while the local services are the installed client.
    auto& client = static_cast<engine::online::LocalGameServices&>(engine::online::GameServices::Client());
    client.SetOffline(true);
    client.Authenticate({}); // fails, and signs the player out
    Frames(2);
    PlayerData profile;
    // Signed in, level 35 on Insane would unlock nine ids, eight for levels and InsaneMatch, so an
    // empty result can be put down to the sign-out.
    profile.level = 35;
    PlayerDataManager::SetSavedData(profile);
    GlobalData::Difficulty = Difficulty::Insane;
    EXPECT_TRUE(GameOver().empty());
    AsyncSceneLoader::CurrentMap = "sv_island";
    // Twelve kills on a named map give the upload a real score, so the absent file below is not
    // due to a lack of input.
    Mode(ModeKind::Defense)->SetKilled(12);
    Highscore::Upload();
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(Services() / "leaderboards.json"));
}

TEST_F(AchievementsTest, TheScoreGoesToTheLeaderboardOfTheSceneByItsExactName)
{
    // Returns -1 alike for a missing file, a missing board and a board without a best score, which
    // keeps "nothing uploaded" apart from a score of 0.
    auto best = [&](const std::string& map) -> long long
    {
        auto read = engine::FileSystem::ReadText(Services() / "leaderboards.json");
        if (read.status != engine::FileSystem::ReadResult::Status::Ok)
            return -1;
        auto all = nlohmann::json::parse(read.text);
        const std::string id = GameConfig::Current().LeaderboardId(map);
        return all.contains(id) ? all[id].value("best", -1LL) : -1;
    };
    LogCapture log;
    // The wave and the kill count differ on purpose of the check: the board must show 57, the
    // kills, and not 12.
    Mode(ModeKind::Survival, 12)->SetKilled(57);
    AsyncSceneLoader::CurrentMap = "sv_urban";
    Highscore::Upload();
    Frames(2);
    EXPECT_EQ(best("sv_urban"), 57);
    EXPECT_EQ(best("sv_island"), -1);

    // Clears the score just uploaded, so that the file's absence at the end proves none of the
    // three scenes wrote one.
    std::filesystem::remove(Services() / "leaderboards.json");
    // "SV_URBAN" differs from the accepted "sv_urban" in case alone, so the lookup has to be
    // case-sensitive to log it as unknown.
    for (const char* scene : {"Tutorial", "ShootingRange", "SV_URBAN"})
    {
        AsyncSceneLoader::CurrentMap = scene;
        Highscore::Upload();
        EXPECT_EQ(log.Count(std::string("Unknown Map: ") + scene), 1);
    }
    Frames(2);
    EXPECT_FALSE(std::filesystem::exists(Services() / "leaderboards.json"));
}
