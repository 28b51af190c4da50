#include "support/GameFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/Encryptor.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "platform/storage/SettingsStore.h"
#include "profile/PlayerDataManager.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"

class PlayerDataManagerTest : public GameTest
{
protected:
    void Ready()
    {
        ASSERT_TRUE(RunUntil([] { return DependencyController::IsLoaded(PlayerDataManager::kClassName); }));
    }
    /// Sets the cash and a setting and saves both, as the game does.
    void Earn(int cash)
    {
        PlayerDataManager::SavedData().cash = cash;
        PlayerDataManager::Instance()->Save();
        engine::SettingsStore::Instance().SetInt("GraphicQuality", cash % 5);
        engine::SettingsStore::Instance().Save();
    }
    /// The saved files, byte for byte.
    std::string Files() const
    {
        return engine::FileSystem::ReadText(m_DataDir / "userdata").text +
               engine::FileSystem::ReadText(m_DataDir / "settings.json").text;
    }
    void ShutDown()
    {
        m_Engine.reset();
        m_Bootstrap.reset();
    }
    std::string FileJson() const
    {
        auto read = engine::FileSystem::ReadText(m_DataDir / "userdata");
        EXPECT_EQ(read.status, engine::FileSystem::ReadResult::Status::Ok);
        return Encryptor::Decrypt(read.text.substr(0, read.text.find('\n')));
    }
};

TEST_F(PlayerDataManagerTest, FirstStartWritesANewProfileThatMatchesTheFile)
{
    Boot();
    Ready();
    auto& profile = PlayerDataManager::SavedData();
    EXPECT_EQ(engine::ToJson(profile), FileJson());
    EXPECT_EQ(profile.weapons.size(), 59u);
    EXPECT_EQ(profile.equipment.primaryWeapon.value_or(""), "Colt9mmSMG");
    EXPECT_EQ(profile.equipment.medikit.value_or(""), "SurvivalMedikit");
    EXPECT_EQ(PlayerDataManager::filePath, (m_DataDir / "userdata").string());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(PlayerDataManagerTest, ProgressSurvivesARestart)
{
    Boot();
    Ready();
    PlayerDataManager::SavedData().cash = 1234;
    PlayerDataManager::Instance()->Save();
    Restart();
    Ready();
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 1234);
}

TEST_F(PlayerDataManagerTest, DamagedProfileIsMovedAsideAndANewOneStarts)
{
    ASSERT_TRUE(engine::FileSystem::WriteAtomic(m_DataDir / "userdata", "not a profile at all\n"));
    Boot();
    Ready();
    EXPECT_EQ(PlayerDataManager::SavedData().weapons.size(), 59u);
    int aside = 0;
    for (auto& entry : std::filesystem::directory_iterator(m_DataDir))
        if (entry.path().filename().string().starts_with("userdata.damaged"))
            ++aside;
    EXPECT_EQ(aside, 1);
}

// On a full disk each save fails with a message that names the file and the reason, keeps the
// file as it was and lets the game go on; once there is room again, saving works again.
TEST_F(PlayerDataManagerTest, AFullDiskLosesNothingThatWasSaved)
{
    SmallDisk disk(m_DataDir);
    Boot();
    Ready();
    Earn(1234);
    const std::string saved = Files();

    disk.Fill();
    engine::Log::ResetCounters();
    Earn(5678);
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
    EXPECT_NE(engine::Log::LastError().find("settings.json"), std::string::npos) << engine::Log::LastError();
    EXPECT_NE(engine::Log::LastError().find(disk.FullReason()), std::string::npos)
        << engine::Log::LastError();
    EXPECT_EQ(Files(), saved);
    Seconds(2);
    EXPECT_TRUE(MenuOpen());
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 5678) << "the run goes on with what it earned";

    // A start on the full disk reads what was saved.
    Restart();
    Ready();
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 1234);
    EXPECT_EQ(Files(), saved);

    disk.Free();
    Earn(91);
    Restart();
    Ready();
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 91);
    ShutDown();
}

// A data folder that cannot be written is said once, as a warning rather than an error at each
// save; the game plays on the profile and settings that it holds, and leaves them as they are.
TEST_F(PlayerDataManagerTest, AReadOnlyDataFolderLosesNothingAndTheGamePlaysOn)
{
    SmallDisk disk(m_DataDir);
    Boot();
    Ready();
    Earn(1234);
    ShutDown();
    const std::string saved = Files();

    disk.SetReadOnly(true);
    engine::Log::ResetCounters();
    {
        LogCapture log;
        ASSERT_TRUE(BootToMenu());
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 1234);
        EXPECT_EQ(engine::SettingsStore::Instance().GetInt("GraphicQuality"), 1234 % 5);
        Earn(5678);
        Earn(9);
        Seconds(2);
        EXPECT_TRUE(MenuOpen());
        EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                                [](const std::string& line) { return line.starts_with("Cannot save into"); }),
                  1);
        ShutDown();
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
    EXPECT_EQ(Files(), saved);

    disk.SetReadOnly(false);
    Boot();
    Ready();
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 1234);
    ShutDown();
}
