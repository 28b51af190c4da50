#include "support/GameFixture.h"

#include "foundation/DependencyController.h"
#include "foundation/Encryptor.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "profile/PlayerDataManager.h"

class PlayerDataManagerTest : public GameTest
{
protected:
    void Ready()
    {
        ASSERT_TRUE(RunUntil([] { return DependencyController::IsLoaded(PlayerDataManager::kClassName); }));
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
