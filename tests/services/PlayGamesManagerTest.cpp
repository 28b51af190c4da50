/*
 * Exercises PlayGamesManager over the local game services: signing in, saving and loading the
 * profile as an enciphered cloud copy, and reporting failures. Requests are answered through
 * callbacks on a later frame, so the helpers start one, run frames until an answer arrives and
 * return it as a word that tests can compare. The services keep the profile in data1.bin and its
 * played time in data1.json beside it; tests damage or replace these files directly to reach the
 * error paths. Saving and loading need a signed-in client, since a signed-out one gives no answer
 * at all.
 */
#include "support/GameFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/Encryptor.h"
#include "platform/online/LocalGameServices.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "profile/PlayerDataManager.h"
#include "services/PlayGamesManager.h"
#include "support/LogCapture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <set>

using engine::online::LocalGameServices;

class PlayGamesManagerTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Boot();
        // The saves below send PlayerDataManager's profile, so the boot has to have loaded it
        // first.
        ASSERT_TRUE(RunUntil([] { return DependencyController::IsLoaded("PlayerDataManager"); }));
    }
    PlayGamesManager& Services() { return *PlayGamesManager::Instance(); }
    LocalGameServices& Client()
    {
        return static_cast<LocalGameServices&>(engine::online::GameServices::Client());
    }
    void SignIn()
    {
        bool done = false;
        Services().SignIn([&] { done = true; }, [] {});
        ASSERT_TRUE(RunUntil([&] { return done; }, 1));
    }
    // The file holds seconds. After 62 saves it reads 62 minutes, so each save adds 60 to the
    // stored figure.
    double PlayedMinutes()
    {
        auto read = engine::FileSystem::ReadText(m_DataDir / "services" / "saved" / "data1.json");
        return nlohmann::json::parse(read.text)["totalTimePlayed"].get<double>() / 60;
    }
    /// Saves and runs frames until a callback answers; returns which.
    std::string SaveAndWait()
    {
        // Stays empty if neither callback comes before the wait runs out, so silence matches
        // neither "success" nor "failed".
        std::string answer;
        Services().Save(
            PlayerDataManager::SavedData(), [&] { answer = "success"; }, [&] { answer = "failed"; });
        RunUntil([&] { return !answer.empty(); }, 1);
        return answer;
    }
    std::string LoadAndWait(std::shared_ptr<PlayerData>* loaded = nullptr)
    {
        std::string answer;
        Services().Load(
            [&](const std::shared_ptr<PlayerData>& data)
            {
                // A load can succeed without data: "none" means an empty saved game, which is not
                // the same as "failed".
                answer = data ? "profile" : "none";
                if (loaded)
                    *loaded = data;
            },
            [&] { answer = "failed"; });
        RunUntil([&] { return !answer.empty(); }, 1);
        return answer;
    }
};

TEST_F(PlayGamesManagerTest, SignedOutCallsNoCallbackAtAll)
{
    // A client that has never signed in (the menu signs in on its first visit).
    engine::online::GameServices::Install(std::make_unique<LocalGameServices>(m_DataDir / "services"));
    // One counter serves success and failure callbacks of all four requests, so a single call of
    // either kind breaks the test.
    int calls = 0;
    Services().Save(
        PlayerDataManager::SavedData(), [&] { ++calls; }, [&] { ++calls; });
    Services().Load([&](const std::shared_ptr<PlayerData>&) { ++calls; }, [&] { ++calls; });
    Services().UnlockAchievement(
        "ach_kills_100", [&] { ++calls; }, [&] { ++calls; });
    Services().UploadHighscore(
        "lb_sv_island", 10, [&] { ++calls; }, [&] { ++calls; });
    // Answers normally come on a later frame, so checking straight away would miss a late one.
    Seconds(1);
    EXPECT_EQ(calls, 0);
}

// Also follows the first load, which finds nothing, through to a load that returns the saved
// profile.
TEST_F(PlayGamesManagerTest, AnswersComeOnALaterFrameAndPlayedTimeCountsSaves)
{
    bool signedIn = false;
    LogCapture log;
    Services().SignIn([&] { signedIn = true; }, [] {});
    // The callback must not run inside SignIn itself; one frame later it has.
    EXPECT_FALSE(signedIn);
    Frames(1);
    EXPECT_TRUE(signedIn);
    EXPECT_TRUE(Services().LoggedIn() && Services().Authenticated());
    EXPECT_EQ(log.Count("Authentication: True"), 1);

    EXPECT_EQ(LoadAndWait(), "none"); // a first load against an empty saved game
    // Going past sixty matters: a figure that wrapped at the hour would come back as 2 instead of
    // 62.
    for (int i = 1; i <= 62; ++i)
        ASSERT_EQ(SaveAndWait(), "success");
    EXPECT_DOUBLE_EQ(PlayedMinutes(), 62);

    std::shared_ptr<PlayerData> loaded;
    EXPECT_EQ(LoadAndWait(&loaded), "profile");
    // Comparing the JSON of both profiles covers each serialised field at once, so one lost on the
    // way shows up.
    EXPECT_EQ(engine::ToJson(*loaded), engine::ToJson(PlayerDataManager::SavedData()));
}

TEST_F(PlayGamesManagerTest, PlainJsonCopyIsReadAndTheNextSaveEnciphersIt)
{
    SignIn();
    ASSERT_EQ(SaveAndWait(), "success");
    auto file = m_DataDir / "services" / "saved" / "data1.bin";
    // The figure goes into the file and is then reset in memory, so a loaded 4321 can only have
    // come from the plain copy.
    PlayerDataManager::SavedData().cash = 4321;
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(file, engine::ToJson(PlayerDataManager::SavedData())));
    PlayerDataManager::SavedData().cash = 0;

    std::shared_ptr<PlayerData> loaded;
    LogCapture log;
    // The load gets past the failed deciphering and takes the text as it stands, logging that
    // once. The message is matched word for word, spelling included.
    EXPECT_EQ(LoadAndWait(&loaded), "profile");
    EXPECT_EQ(loaded->cash, 4321);
    EXPECT_EQ(log.Count("FormatException Catched, possible old data format, pass Decryption. This data will "
                        "overwriten next saves"),
              1);
    EXPECT_TRUE(log.HasPrefix("Read From Cloud: {"));
    ASSERT_EQ(SaveAndWait(), "success");
    auto line = engine::FileSystem::ReadText(file).text;
    // Comparing ciphertexts works only because Encrypt gives the same output for the same input; a
    // random salt or nonce would break this check. The expected text has cash 0, the value in
    // memory at the time of the save.
    EXPECT_EQ(line, Encryptor::Encrypt(engine::ToJson(PlayerDataManager::SavedData())));
}

TEST_F(PlayGamesManagerTest, EachFailingStepAndABadCopyReportFailure)
{
    SignIn();
    // Puts a good copy in place, so that the failures below come from the failing step and not
    // from an empty saved game.
    ASSERT_EQ(SaveAndWait(), "success");
    // Opening belongs to both directions, so it must fail saves and loads; reading concerns loads,
    // and committing concerns saves.
    for (auto step :
         {LocalGameServices::Step::Open, LocalGameServices::Step::Read, LocalGameServices::Step::Commit})
    {
        Client().SetFailing(step, true);
        if (step == LocalGameServices::Step::Read)
        {
            EXPECT_EQ(LoadAndWait(), "failed");
        }
        else
        {
            EXPECT_EQ(SaveAndWait(), "failed");
            if (step == LocalGameServices::Step::Open)
            {
                EXPECT_EQ(LoadAndWait(), "failed");
            }
        }
        // Cleared on each round so that the steps fail one at a time.
        Client().SetFailing(step, false);
    }
    // With saved games unavailable as a whole, the save is still answered, unlike when signed out.
    Client().SetSavedGamesAvailable(false);
    EXPECT_EQ(SaveAndWait(), "failed");
    Client().SetSavedGamesAvailable(true);

    // Base64 that does not decipher under the key, and text that is not a profile: each is
    // kept, byte for byte, under a name of its own in the data folder.
    std::set<std::string> kept;
    // The first text is valid Base64 but no ciphertext of ours; the second is valid JSON but an
    // array, not an object.
    for (const char* copy : {"QUJDREVGR0g=", "[1, 2, 3]"})
    {
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(m_DataDir / "services" / "saved" / "data1.bin", copy));
        EXPECT_EQ(LoadAndWait(), "failed") << copy;
        for (const auto& entry : std::filesystem::directory_iterator(m_DataDir))
            if (entry.path().filename().string().starts_with("cloud-copy.unreadable-"))
                kept.insert(engine::FileSystem::ReadText(entry.path()).text);
    }
    EXPECT_EQ(kept, (std::set<std::string>{"QUJDREVGR0g=", "[1, 2, 3]"}));
}

// Values of the wrong type in the services' own files (edited by hand, or damaged) read as
// nothing there: every request is still answered, and the next write puts them right.
TEST_F(PlayGamesManagerTest, WrongTypesInTheServicesFilesReadAsDefaults)
{
    SignIn();
    ASSERT_EQ(SaveAndWait(), "success");
    const auto services = m_DataDir / "services";
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(services / "saved" / "data1.json",
                                                R"({"totalTimePlayed": "long", "description": 7})"));
    // The profile lives in data1.bin, so damage to the details beside it does not stop the load.
    EXPECT_EQ(LoadAndWait(), "profile");
    ASSERT_EQ(SaveAndWait(), "success");
    // The text "long" counted as zero, and the save added its one minute to that.
    EXPECT_EQ(PlayedMinutes(), 1);

    ASSERT_TRUE(engine::FileSystem::WriteAtomic(services / "achievements.json",
                                                R"({"a": 3, "b": {"progress": "x"}})"));
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(services / "leaderboards.json",
                                                R"({"sv_island": [1], "df_urban": 5})"));
    // Five entries are expected: one result from each of the four requests, and one more from the
    // check of the sv_island score.
    std::vector<bool> answers;
    Client().ReportProgress("a", 50, [&](bool ok) { answers.push_back(ok); });
    Client().ReportScore(120, "sv_island", [&](bool ok) { answers.push_back(ok); });
    Client().LoadAchievements([&](bool ok, std::vector<engine::online::AchievementState>)
                              { answers.push_back(ok); });
    Client().LoadScores(
        [&](bool ok, std::vector<engine::online::LeaderboardScore> scores)
        {
            answers.push_back(ok);
            // The stored [1] reads as no best score, so the 120 just reported becomes the best.
            // Were the board missing from the list, the fifth entry would never come and the wait
            // would fail.
            for (const auto& score : scores)
                if (score.id == "sv_island")
                    answers.push_back(score.best == 120);
        });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 5; }, 1));
    EXPECT_EQ(answers, std::vector<bool>(5, true));
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
}

TEST_F(PlayGamesManagerTest, OfflineSignInFails)
{
    // A new client starts signed out, so the menu's earlier sign-in cannot pass for this one.
    engine::online::GameServices::Install(std::make_unique<LocalGameServices>(m_DataDir / "services"));
    Client().SetOffline(true);
    std::string answer;
    Services().SignIn([&] { answer = "success"; }, [&] { answer = "failed"; });
    ASSERT_TRUE(RunUntil([&] { return !answer.empty(); }, 1));
    EXPECT_EQ(answer, "failed");
    // LoggedIn() is true here although the sign-in failed, so Authenticated() is the one that
    // tells whether it succeeded.
    EXPECT_TRUE(Services().LoggedIn());
    EXPECT_FALSE(Services().Authenticated());
}
