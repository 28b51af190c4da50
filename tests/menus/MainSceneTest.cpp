#include "support/GameFixture.h"
#include "support/LogCapture.h"

#include "foundation/DependencyController.h"
#include "foundation/Encryptor.h"
#include "menus/MainScene.h"
#include "menus/MainView.h"
#include "menus/ViewManager.h"
#include "platform/online/LocalGameServices.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "profile/PlayerDataManager.h"

using engine::online::LocalGameServices;

namespace
{
enum class Cloud
{
    Absent,
    Older,
    Newer,
    Equal,
    PlainJsonNewer,
    Damaged
};
} // namespace

/// The menu's first visit against the real local services and their files.
class MainSceneTest : public GameTest
{
protected:
    LocalGameServices& Client()
    {
        return static_cast<LocalGameServices&>(engine::online::GameServices::Client());
    }
    std::filesystem::path CloudFile() const { return m_DataDir / "services" / "saved" / "data1.bin"; }

    /// A first run leaves a local profile of known play time on disk.
    void MakeLocalProfile()
    {
        Boot();
        ASSERT_TRUE(RunUntil([&] { return Menu() && Menu()->Started(); }));
        m_Engine.reset();
        m_Bootstrap.reset();
        std::filesystem::remove_all(m_DataDir / "services");
    }
    void WriteCloud(Cloud cloud)
    {
        if (cloud == Cloud::Absent)
            return;
        ASSERT_TRUE(engine::FileSystem::CreateFolders(CloudFile().parent_path()));
        // Written once the store has started (and saved, adding to its play time), before the
        // menu reads the cloud.
        ASSERT_TRUE(RunUntil([] { return DependencyController::IsLoaded(PlayerDataManager::kClassName); }));
        PlayerData copy = PlayerDataManager::SavedData();
        copy.cash = 777;
        // An old layout: a profile from before medikits were owned, which the migration mends.
        copy.equipment.ownedMedikits.clear();
        copy.equipment.medikit.reset();
        if (cloud == Cloud::Older)
            copy.totalPlayTime = 0;
        else if (cloud == Cloud::Newer || cloud == Cloud::PlainJsonNewer)
            copy.totalPlayTime += 1e6;
        m_CloudPlayTime = copy.totalPlayTime;
        std::string json = engine::ToJson(copy);
        std::string text = cloud == Cloud::Damaged          ? std::string("QUJDREVGR0g=")
                           : cloud == Cloud::PlainJsonNewer ? json
                                                            : Encryptor::Encrypt(json);
        ASSERT_TRUE(engine::FileSystem::WriteAtomic(CloudFile(), text));
    }
    std::string LocalJson() const
    {
        auto line = engine::FileSystem::ReadText(m_DataDir / "userdata").text;
        return Encryptor::Decrypt(line.substr(0, line.find('\n')));
    }
    int CloudCash() const
    {
        auto text = engine::FileSystem::ReadText(CloudFile()).text;
        return engine::FromJson<PlayerData>(Encryptor::Decrypt(text)).cash;
    }
    MainScene* Menu() { return Eng().FindObjectOfType<MainScene>(); }
    void RunMenu()
    {
        ASSERT_TRUE(RunUntil([&] { return Menu() && Menu()->Started(); })) << "the menu never opened";
        Frames(2);
        EXPECT_EQ(View::ViewManager::CurrentView(), Eng().FindObjectOfType<View::MainView>())
            << "the main screen is up";
    }

    double m_CloudPlayTime = 0;
};

TEST_F(MainSceneTest, EveryCloudStateOpensTheMenuWithTheRightProfile)
{
    struct Case
    {
        Cloud cloud;
        int expectedCash;     // in the profile in use
        bool cloudHoldsLocal; // the cloud copy was replaced by the local profile
    };
    for (auto c : {Case{Cloud::Absent, 0, true}, Case{Cloud::Older, 0, true}, Case{Cloud::Newer, 777, false},
                   Case{Cloud::Equal, 0, false}, Case{Cloud::PlainJsonNewer, 777, false},
                   Case{Cloud::Damaged, 0, false}})
    {
        SCOPED_TRACE(static_cast<int>(c.cloud));
        std::filesystem::remove_all(m_DataDir);
        std::filesystem::create_directories(m_DataDir);
        MakeLocalProfile();
        Boot(); // the frames have not run yet: nothing has read the cloud
        WriteCloud(c.cloud);
        RunMenu();
        EXPECT_EQ(PlayerDataManager::SavedData().cash, c.expectedCash);
        EXPECT_EQ(engine::FromJson<PlayerData>(LocalJson()).cash, c.expectedCash); // and saved to the file
        // Whichever copy won, the profile in use and on disk is in the current layout.
        EXPECT_FALSE(PlayerDataManager::SavedData().equipment.ownedMedikits.empty());
        EXPECT_FALSE(engine::FromJson<PlayerData>(LocalJson()).equipment.ownedMedikits.empty());
        if (c.cloudHoldsLocal)
        {
            EXPECT_EQ(CloudCash(), 0);
        }
        if (c.cloud == Cloud::Equal)
        {
            EXPECT_EQ(CloudCash(), 777); // left alone
        }
        m_Engine.reset();
        m_Bootstrap.reset();
    }
}

TEST_F(MainSceneTest, EachFailingStepStillOpensTheMenuOnTheLocalProfile)
{
    for (auto step : {LocalGameServices::Step::SignIn, LocalGameServices::Step::Open,
                      LocalGameServices::Step::Read, LocalGameServices::Step::Commit})
    {
        SCOPED_TRACE(static_cast<int>(step));
        std::filesystem::remove_all(m_DataDir);
        std::filesystem::create_directories(m_DataDir);
        MakeLocalProfile();
        Boot();
        WriteCloud(Cloud::Older);
        Client().SetFailing(step, true);
        RunMenu();
        EXPECT_EQ(PlayerDataManager::SavedData().cash, 0);
        m_Engine.reset();
        m_Bootstrap.reset();
    }
}

TEST_F(MainSceneTest, LaterVisitsOpenAtOnceWithoutTheCloud)
{
    Boot();
    RunMenu();
    LogCapture log;
    Eng().LoadScene("Main");
    Frames(1);
    RunMenu();
    EXPECT_FALSE(log.HasPrefix("Resolving Conflict")) << "no second reconciliation";
    EXPECT_FALSE(log.HasPrefix("Authentication")) << "no second sign-in";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}
