#include "support/GameFixture.h"

#include "foundation/EscapeManager.h"
#include "foundation/LanguageManager.h"
#include "platform/online/LocalGameServices.h"
#include "platform/online/ServicesOverlay.h"
#include "services/PlayGamesManager.h"

using engine::online::GameServices;
using engine::online::LocalGameServices;
using engine::online::ServicesOverlay;

/// The game services' own screens and unlock notice, through the real local client and files.
class ServicesScreensTest : public GameTest
{
protected:
    static LocalGameServices& Client() { return static_cast<LocalGameServices&>(GameServices::Client()); }
    void Open(bool achievements)
    {
        if (achievements)
            Client().ShowAchievements();
        else
            Client().ShowLeaderboards();
        Frames(2);
        ASSERT_TRUE(ServicesOverlay::IsOpen());
    }
};

// The first unlock of an achievement is told once; the list then shows it first, unlocked, under
// its title, and the 58 others locked. The leaderboards list all twelve with the best score.
TEST_F(ServicesScreensTest, AnUnlockIsToldOnceAndTheListsShowStateAndBestScores)
{
    ASSERT_TRUE(BootToMenu());
    ASSERT_TRUE(Client().IsAuthenticated());
    PlayGamesManager::Instance()->UnlockAchievement("ach_survival_match", nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(ServicesOverlay::ShownNotice(), "ach_survival_match");
    Seconds(4);
    EXPECT_EQ(ServicesOverlay::ShownNotice(), "") << "the notice is short";
    PlayGamesManager::Instance()->UnlockAchievement("ach_survival_match", nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(ServicesOverlay::ShownNotice(), "") << "an achievement already unlocked is not told again";

    Open(true);
    std::vector<std::string> rows = ServicesOverlay::Rows();
    ASSERT_EQ(rows.size(), 59u);
    EXPECT_EQ(rows.front(), "Still Standing | Unlocked");
    EXPECT_EQ(rows[1], "Hard Case | Locked");
    EXPECT_EQ(
        std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.ends_with("| Locked"); }),
        58);

    // The back key closes the screen before it reaches the menu (which would ask to quit).
    EscapeManager::HandleEscape();
    EXPECT_FALSE(ServicesOverlay::IsOpen());
    Frames(1);
    EXPECT_EQ(ActiveScene(), "Main");

    PlayGamesManager::Instance()->UploadHighscore("lb_sv_island", 42, nullptr, nullptr);
    PlayGamesManager::Instance()->UploadHighscore("lb_sv_island", 17, nullptr, nullptr);
    Frames(2);
    Open(false);
    rows = ServicesOverlay::Rows();
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows[0], "Survival - Palm Island | Best: 42 kills");
    EXPECT_EQ(rows[1], "Survival - Downtown | No score yet");
    ServicesOverlay::Close();
}

// The screens and the notice speak the game's language, and change with it.
TEST_F(ServicesScreensTest, TheScreensFollowTheGamesLanguage)
{
    ASSERT_TRUE(BootToMenu());
    LanguageManager::SetLanguage(Language::Korean);
    Open(true);
    EXPECT_EQ(ServicesOverlay::Rows().front(), "하드 케이스 | 미달성");
    ServicesOverlay::Close();
    LanguageManager::SetLanguage(Language::English);
    Open(true);
    EXPECT_EQ(ServicesOverlay::Rows().front(), "Hard Case | Locked");
    ServicesOverlay::Close();
}

// Signed out, both screens say so and list nothing; nothing is unlocked or told.
TEST_F(ServicesScreensTest, SignedOutTheScreensSaySo)
{
    Boot();
    Client().SetOffline(true);
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
    ASSERT_FALSE(Client().IsAuthenticated());
    PlayGamesManager::Instance()->UnlockAchievement("ach_survival_match", nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(ServicesOverlay::ShownNotice(), "");
    for (bool achievements : {true, false})
    {
        Open(achievements);
        ASSERT_EQ(ServicesOverlay::Rows().size(), 1u);
        EXPECT_NE(ServicesOverlay::Rows()[0].find("not signed in"), std::string::npos)
            << ServicesOverlay::Rows()[0];
        ServicesOverlay::Close();
    }
}
