/*
 * Opens the result scene with a prepared match result and profile, then checks the printed report,
 * its timing, the advert bonus and the ways back to the menu. Open fills the global state before
 * loading the scene, since the scene reads its input from there. Result then looks up the live
 * component, and RunToEnd waits until the report has finished. The buttons are checked after that
 * point, because they stay hidden while lines are still being printed.
 */
#include "support/GameFixture.h"
#include "support/LogCapture.h"

#include "foundation/Encryptor.h"
#include "foundation/GlobalData.h"
#include "match/GameResult.h"
#include "match/MobileButton.h"
#include "menus/MainScene.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/online/HouseAdverts.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/GameResultData.h"
#include "profile/PlayerDataManager.h"

using TessarokGame::GameResultData;
using TessarokGame::Mode;

/// The shipped result scene after a match, in the booted game with the local services.
class GameResultTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
    }

    /// Opens the result scene for this match, with the profile after its reward.
    void Open(Mode mode, const GameResultData& data, int level, int exp)
    {
        GlobalData::Mode = mode;
        // The scene gets its own copy, so a test can change its local data and call Open again
        // without touching the earlier result.
        GlobalData::GameResultData = std::make_shared<GameResultData>(data);
        // The scene does not add the experience itself, so these are the values after the reward.
        // Level 3 with 100 XP prints 700 XP to level 4, out of the 800 that level needs.
        PlayerDataManager::SavedData().level = level;
        PlayerDataManager::SavedData().exp = exp;
        Eng().LoadScene("GameResult");
        Frames(1);
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_NE(Result(), nullptr); // loaded; it starts in the next frame
    }
    // Looked up on each call, because every Open loads the scene again and a kept pointer would
    // refer to the previous one.
    GameResult* Result() { return Eng().FindObjectOfType<GameResult>(); }
    std::string Shown() { return Result()->m_RewardText->text; }
    // Accepts null, and counts a component as hidden when a parent object is inactive, even if its
    // own object is switched on.
    bool Visible(engine::Component* c) { return c && c->Owner().ActiveInHierarchy(); }
    void RunToEnd()
    {
        // Gives up at the limit of 60, so a report that never finishes fails the test instead of
        // hanging it.
        ASSERT_TRUE(RunUntil([&] { return Result()->Finished(); }, 60));
    }
    engine::online::HouseAdverts& House()
    {
        // The cast is unchecked: it relies on the booted game using the local advert client.
        return static_cast<engine::online::HouseAdverts&>(engine::online::AdvertService::Client());
    }
    int FileCash()
    {
        // Only the first line of the file holds the encrypted profile. Without a newline, find
        // returns npos and substr takes the whole text.
        auto line = engine::FileSystem::ReadText(m_DataDir / "userdata").text;
        // Reads the cash back from disk, which proves that a payment was saved and not just
        // changed in memory.
        return engine::FromJson<PlayerData>(Encryptor::Decrypt(line.substr(0, line.find('\n')))).cash;
    }
};

TEST_F(GameResultTest, EachModePrintsItsLinesAndTheExperienceLines)
{
    struct Case
    {
        const char* name;
        Mode mode;
        GameResultData data;
        int level, exp;
        std::string expected;
    };
    GameResultData lostInWaveOne;
    // The wave the match ended in is not counted as cleared, so 1 is printed as 0 waves and pays
    // 0x15.
    lostInWaveOne.ClearWaves = 1;
    lostInWaveOne.Killed = 8;
    lostInWaveOne.TotalCash = 4;
    lostInWaveOne.TotalEXP = 20;
    GameResultData defenseLostHardcore;
    defenseLostHardcore.Killed = 30;
    defenseLostHardcore.Defended = 2; // not cleared: not shown, not counted
    // The total already contains the bonus: 30/2 = 15 for the kills plus 3 extra makes 18.
    defenseLostHardcore.TotalCash = 18;
    defenseLostHardcore.ExtraCash = 3;
    defenseLostHardcore.TotalEXP = 50;
    defenseLostHardcore.ExtraEXP = 10;
    GameResultData offenseToTheTop;
    offenseToTheTop.Secured = 4;
    offenseToTheTop.Cleared = true;
    offenseToTheTop.Killed = 41;
    offenseToTheTop.TotalCash = 120;
    offenseToTheTop.TotalEXP = 900;
    // A gained level replaces the line with the XP still needed by the level-up and skill point
    // lines.
    offenseToTheTop.GainedLevel = 1;
    const Case cases[] = {
        {"Survival lost in its first wave", Mode::Survival, lostInWaveOne, 3, 100,
         "SURVIVAL REPORT\nWaves cleared: 0\nZombies killed: 8\n\nCP earned\n(0x15) + (8/2) = 4"
         "\n\nXP earned: 20\n700 XP to level 4"},
        {"Defense not cleared on Hardcore", Mode::Defense, defenseLostHardcore, 0, 50,
         "DEFENSE REPORT\nZombies killed: 30\n\nCP earned\n(0x25) + (30/2) = 18\nDifficulty bonus: +3"
         "\n\nXP earned: 50\nDifficulty bonus: +10\n150 XP to level 1"},
        {"Offense that reached the top level", Mode::Offense, offenseToTheTop, 35, 0,
         "OFFENSE REPORT\nAreas secured: 4\nZombies killed: 41\n\nCP earned\n(4x25) + (41/2) = 120"
         "\n\nXP earned: 900\n\nLEVEL UP! You reached level 35\nSkill points +1"},
    };
    // All cases share one booted game; each Open replaces the result, level and experience left by
    // the previous case.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Open(c.mode, c.data, c.level, c.exp);
        RunToEnd();
        EXPECT_EQ(Shown(), c.expected);
        EXPECT_EQ(Result()->m_ResultTitleText->text, "MATCH RESULTS");
        EXPECT_TRUE(Visible(Result()->m_BackToMainSceneButton.Get()));
        EXPECT_FALSE(Visible(Result()->m_RewardSkipButton.Get()));
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
}

TEST_F(GameResultTest, LinesComeOneASecondAndFiveTimesFasterWhileTheSkipIsHeld)
{
    GameResultData data;
    data.ClearWaves = 6;
    data.Killed = 40;
    data.TotalCash = 95;
    data.TotalEXP = 120;
    Open(Mode::Survival, data, 2, 0);
    // Open stops after the frame that loads the scene; this one lets the component start.
    Frames(1);
    EXPECT_FALSE(Result()->m_ButtonContainer->ActiveSelf());
    EXPECT_FALSE(Result()->m_AdsRewardAnimator->Owner().ActiveSelf());
    EXPECT_TRUE(Visible(Result()->m_ResultTitleText.Get())); // its services are ready: at once
    // The half second puts the checks at about 0.5, 1.5 and 2.5 seconds, midway between lines that
    // arrive a second apart, so small timing differences do not matter.
    Seconds(0.5);
    EXPECT_EQ(Shown(), "");
    Seconds(1);
    EXPECT_EQ(Shown(), "SURVIVAL REPORT");
    Seconds(1);
    EXPECT_EQ(Shown(), "SURVIVAL REPORT\nWaves cleared: 5");

    // Seven steps remain (two survival lines, the formula, two experience lines... and the
    // pause after each): held, they take a fifth of the time.
    const double start = engine::Time::RealTimeSinceStartup();
    // The release is never sent, so the return to normal speed checked below must come from the
    // end of the report.
    Result()->m_RewardSkipButton->OnPressed().Invoke();
    EXPECT_EQ(engine::Time::TimeScale(), 5);
    RunToEnd();
    EXPECT_LT(engine::Time::RealTimeSinceStartup() - start, 1.5);
    EXPECT_EQ(engine::Time::TimeScale(), 1); // the end of the pass resets it
    EXPECT_EQ(Shown(),
              "SURVIVAL REPORT\nWaves cleared: 5\nZombies killed: 40\n\nCP earned\n(5x15) + (40/2) = 95"
              "\n\nXP earned: 120\n600 XP to level 3");

    Result()->m_BackToMainSceneButton->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));
}

TEST_F(GameResultTest, TheAdvertPaysThirtyPercentOnceAndOnlyWhenThereIsCash)
{
    GameResultData data;
    // Two waves count as one cleared: 1x15 + 20/2 = 25 cash, and 30 percent of that is 7.5, which
    // shows the rounding.
    data.ClearWaves = 2;
    data.Killed = 20;
    data.TotalCash = 25;
    Open(Mode::Survival, data, 5, 0);
    RunToEnd();
    auto& watch = *Result()->m_WatchAdsButton;
    ASSERT_TRUE(Visible(&watch));
    EXPECT_EQ(watch.Owner().GetComponentInChildren<engine::ui::Text>()->text, "Watch video: +30% CP");
    // Taken after the report has ended, so later differences come from the advert alone.
    const int cash = PlayerDataManager::SavedData().cash;

    // A failed advert changes nothing and leaves the offer.
    LogCapture log;
    House().SetFailing(true);
    watch.onClick.Invoke();
    Frames(2);
    EXPECT_EQ(log.Count("Ads Failed"), 1);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, cash);
    EXPECT_TRUE(Visible(&watch));

    House().SetFailing(false);
    watch.onClick.Invoke();
    ASSERT_TRUE(House().IsShowing());
    // The reward is paid when the advert completes, so the clock has to run past its end.
    Seconds(15.2);
    EXPECT_EQ(log.Count("Ads Success"), 1);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, cash + 7); // the whole part of 7.5
    EXPECT_EQ(FileCash(), cash + 7);
    // The offer disappears once paid, so the same match cannot be paid twice.
    EXPECT_FALSE(Visible(&watch));
    ASSERT_TRUE(Visible(Result()->m_AdsRewardText.Get()));
    EXPECT_EQ(Result()->m_AdsRewardText->text, "Bonus paid: +7 CP");
    Seconds(0.5);
    Result()->m_AdsRewardCloseButton->onClick.Invoke();
    EXPECT_FALSE(Visible(Result()->m_AdsRewardText.Get()));
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt("double_reward_ads_count"), 2);

    // No cash, or the limit reached: no offer.
    for (int views : {0, 20})
    {
        SCOPED_TRACE(views);
        engine::SettingsStore::Instance().SetInt("double_reward_ads_count", views);
        // Each round isolates one reason: with 0 views there is no cash to raise, while with 20
        // views there is cash but the limit is reached.
        data.TotalCash = views == 0 ? 0 : 40;
        Open(Mode::Survival, data, 5, 0);
        RunToEnd();
        EXPECT_FALSE(Visible(Result()->m_WatchAdsButton.Get()));
        EXPECT_TRUE(Visible(Result()->m_BackToMainSceneButton.Get()));
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
}

TEST_F(GameResultTest, NoResultOrASandboxMatchGoesStraightBackToTheMenu)
{
    LogCapture log;
    GlobalData::GameResultData.reset();
    // Loaded directly, because Open would store a result and the missing one could not be tested.
    Eng().LoadScene("GameResult");
    Frames(2);
    EXPECT_EQ(log.Count("Game Result Data is missing."), 1);
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));

    // The default result is present here, so it is the mode alone that sends the player back.
    Open(Mode::Sandbox, GameResultData{}, 1, 0);
    Frames(1);
    EXPECT_EQ(log.Count("Sandbox Mode has no reward."), 1);
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }));

    // A mode without a report is a fault: it ends the pass with an error, and no buttons.
    const int errors = engine::Log::ErrorCount();
    // The cast makes a mode value that has no report, to reach the error path.
    Open(static_cast<Mode>(5), GameResultData{}, 1, 0);
    // A fixed wait, since Finished stays false on this path and RunToEnd would run into its limit.
    Seconds(2);
    EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
    EXPECT_NE(engine::Log::LastError().find("Invalid Game Mode: 5"), std::string::npos)
        << engine::Log::LastError();
    EXPECT_FALSE(Result()->Finished());
    EXPECT_FALSE(Result()->m_ButtonContainer->ActiveSelf());
}
