/*
 * Plays adverts through the house service and checks how AdsManager limits them: a count and a
 * time stamp per advert type, kept in the settings store, with twenty views as the limit and one
 * view given back per full hour. Two clocks are at work. Frames() and Seconds() carry the advert
 * itself forward, while m_Now is the wall clock that the stamps and hourly credits use, and it
 * moves only when a test changes it. Show() turns the manager's two callbacks into counters, which
 * the tests compare with the stored count and stamp.
 */
#include "support/GameFixture.h"

#include "menus/MainScene.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/online/HouseAdvertPlayer.h"
#include "platform/online/HouseAdverts.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/AdsManager.h"

#include <nlohmann/json.hpp>

using engine::online::HouseAdverts;

/// Adverts through the house service in the booted game, on a wall clock the test sets.
class AdsManagerTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Boot();
        // The manager is added to the active scene below, so the main scene has to be in place
        // first.
        ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "Main"; }));
        std::tm t{};
        t.tm_year = 2026 - 1900;
        // Months count from zero in std::tm, so 2 is March, which the saved stamp "2026/03/14"
        // later confirms.
        t.tm_mon = 2;
        t.tm_mday = 14;
        t.tm_hour = 10;
        t.tm_min = 20;
        // A negative value lets mktime work out whether daylight saving applies, so the local time
        // stays 10:20 in any zone.
        t.tm_isdst = -1;
        m_Now = std::mktime(&t);
        // Set before the manager is created, so that whatever it does on its first frame already
        // reads the test's time.
        AdsManager::SetClock([this] { return m_Now; });
        Eng().ActiveScene().CreateObject("AdsManager").AddComponent<AdsManager>();
        Frames(1);
    }

    HouseAdverts& House() { return static_cast<HouseAdverts&>(engine::online::AdvertService::Client()); }
    engine::SettingsStore& Store() { return engine::SettingsStore::Instance(); }
    /// The settings as saved to the file.
    nlohmann::json Saved() const
    {
        return nlohmann::json::parse(engine::FileSystem::ReadText(m_DataDir / "settings.json").text);
    }
    // Writes the count and the stamp past the manager. They are set as a pair because the hourly
    // credit is worked out from both.
    void SetViews(AdsType type, int count, std::time_t stamp)
    {
        Store().SetInt(AdsManager::GetAdsKey(type), count);
        Store().SetString(AdsManager::GetAdsLastTimeKey(type), AdsManager::FormatTime(stamp));
    }
    // The fallback of -1 keeps a key that was never written apart from a stored count of 0.
    int Count(AdsType type) { return Store().GetInt(AdsManager::GetAdsKey(type), -1); }
    std::string Stamp(AdsType type) { return Store().GetString(AdsManager::GetAdsLastTimeKey(type), "none"); }
    void Show(AdsType type)
    {
        AdsManager::ShowAds(
            type, [this] { ++successes; }, [this] { ++failures; });
    }

    static constexpr std::time_t kHour = 3600;
    std::time_t m_Now = 0;
    int successes = 0;
    int failures = 0;
};

TEST_F(AdsManagerTest, AFinishedViewOnAFreshStoreCountsOneAndStampsNow)
{
    EXPECT_EQ(House().GameId(), "tessarok-house-adverts");
    EXPECT_TRUE(AdsManager::CanWatchAds(AdsType::Cash));
    EXPECT_EQ(AdsManager::GetPassedHours(AdsType::Cash), 0);
    Show(AdsType::Cash);
    // A fatal check, because the lines below dereference the panel, which exists while an advert
    // shows.
    ASSERT_TRUE(House().IsShowing());
    EXPECT_FALSE(House().IsReady("rewardedVideo")); // one at a time
    // Modal: a full-screen catcher under the card.
    auto* backdrop =
        House().Panel()->GetTransform().Find("Backdrop")->Owner().GetComponent<engine::ui::Image>();
    EXPECT_TRUE(backdrop->raycastTarget);
    // 14.9 seconds and then 0.2 more straddle the advert's length of fifteen seconds: no answer
    // just before the end, exactly one just after.
    Seconds(14.9);
    EXPECT_EQ(successes + failures, 0);
    EXPECT_EQ(Count(AdsType::Cash), 0); // written by the menu's visit, still 0 until the end
    Seconds(0.2);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(House().IsShowing());
    Frames(1);
    EXPECT_EQ(House().Panel(), nullptr);
    auto saved = Saved();
    EXPECT_EQ(saved["cash_ads_count"], 1);
    // The stamp still reads 10:20:00 although the advert ran for fifteen seconds, because the wall
    // clock stood still.
    EXPECT_EQ(saved["cash_ads_lasttime"], "2026/03/14 10:20:00");
    // Each type keeps its own count, so a Cash view leaves the other at zero.
    EXPECT_EQ(saved["double_reward_ads_count"], 0);
}

TEST_F(AdsManagerTest, SkippedFailedAndUnreadyAdvertsPayNothing)
{
    // The skip button appears after five seconds; before that a skip does nothing.
    Show(AdsType::DoubleReward);
    auto* player = House().Panel()->GetComponent<engine::online::HouseAdvertPlayer>();
    EXPECT_FALSE(player->skipButton->Owner().ActiveSelf());
    // Ignored this early: the advert is still showing after the wait.
    House().Skip();
    Seconds(5.1);
    EXPECT_TRUE(House().IsShowing());
    EXPECT_TRUE(player->skipButton->Owner().ActiveSelf());
    player->skipButton->onClick.Invoke();
    EXPECT_EQ(failures, 0); // the answer comes on a later frame
    Frames(1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Count(AdsType::DoubleReward), 1); // a skipped view still counts

    // An advert that fails while showing is answered a frame later and uses up a view, as a
    // skipped one does.
    House().SetFailing(true);
    Show(AdsType::DoubleReward);
    EXPECT_EQ(failures, 1);
    Frames(1);
    EXPECT_EQ(failures, 2);
    EXPECT_EQ(Count(AdsType::DoubleReward), 2);

    // Failing is switched off first, so that unreadiness is the sole cause of the next refusal.
    House().SetFailing(false);
    House().SetReady(false);
    Show(AdsType::DoubleReward);
    EXPECT_EQ(failures, 3); // at once, and not counted
    EXPECT_EQ(Count(AdsType::DoubleReward), 2);

    // A scene change under a showing advert ends it as failed.
    House().SetReady(true);
    // Cash has had no view in this test, so its count of 1 at the end belongs to the interrupted
    // advert.
    Show(AdsType::Cash);
    Eng().LoadScene("Main");
    Frames(3);
    EXPECT_EQ(failures, 4);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(Count(AdsType::Cash), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0) << engine::Log::LastError();
}

TEST_F(AdsManagerTest, ViewsComeBackOnePerHourAndTheSameHoursAreNeverCreditedTwice)
{
    struct Case
    {
        const char* name;
        // Seconds before m_Now; a negative age puts the stamp in the future.
        std::time_t age; // of the stamp
        int count;
        int visits;
        int expectedCount;
        std::time_t expectedAge; // of the stamp afterwards
    };
    // Whole hours are credited and the stamp moves forward by the same hours, keeping the
    // remainder: at 3 h 20 min, 20 views become 17 and the stamp is left 20 minutes old. Repeated
    // visits at three hours therefore still end at 17. With only 2 views to give back, five hours
    // stop at 0.
    const Case cases[] = {
        {"one hour after the last view", kHour, 20, 1, 19, 0},
        {"three hours, three visits in a row", 3 * kHour, 20, 3, 17, 0},
        {"three hours and twenty minutes", 3 * kHour + 20 * 60, 20, 1, 17, 20 * 60},
        {"less than an hour", 59 * 60, 20, 1, 20, 59 * 60},
        {"never below zero", 5 * kHour, 2, 1, 0, 0},
        {"a stamp in the future", -2 * kHour, 20, 1, 20, -2 * kHour},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetViews(AdsType::Cash, c.count, m_Now - c.age);
        SetViews(AdsType::DoubleReward, c.count, m_Now - c.age);
        // One call updates both types, which is why both are prepared before it and checked after
        // it.
        for (int i = 0; i < c.visits; ++i)
            AdsManager::UpdateAdsCount();
        for (AdsType type : {AdsType::Cash, AdsType::DoubleReward})
        {
            EXPECT_EQ(Count(type), c.expectedCount);
            EXPECT_EQ(Stamp(type), AdsManager::FormatTime(m_Now - c.expectedAge));
        }
        EXPECT_EQ(Saved()["cash_ads_count"], c.expectedCount);
    }

    // At the limit nothing more may be watched; one hour later the main screen gives one back.
    SetViews(AdsType::Cash, 20, m_Now);
    EXPECT_FALSE(AdsManager::CanWatchAds(AdsType::Cash));
    // The hour brings the count from 20 to 19, one below the limit.
    m_Now += kHour;
    AdsManager::UpdateAdsCount();
    EXPECT_TRUE(AdsManager::CanWatchAds(AdsType::Cash));

    // A stamp that does not read counts as one period old and is replaced by a sound one.
    Store().SetInt(AdsManager::GetAdsKey(AdsType::Cash), 20);
    Store().SetString(AdsManager::GetAdsLastTimeKey(AdsType::Cash), "14.03.2026 10:20");
    // With no readable stamp there is nothing to subtract from, and the answer of one hour gives
    // back a single view, 20 to 19.
    EXPECT_EQ(AdsManager::GetPassedHours(AdsType::Cash), 1);
    AdsManager::UpdateAdsCount();
    EXPECT_EQ(Count(AdsType::Cash), 19);
    EXPECT_EQ(Stamp(AdsType::Cash), AdsManager::FormatTime(m_Now));
}

// The wait runs only at the limit of 20; at 19 a view is available and both figures are zero.
TEST_F(AdsManagerTest, TheWaitForTheNextViewReadsInHoursAndMinutesAndNeverBelowZero)
{
    struct Case
    {
        const char* name;
        int count;
        std::time_t age;
        int hours;
        int minutes;
    };
    // Seconds are cut off, not rounded: 20 min 1 s ago leaves 39 min 59 s, read as 39. A full hour
    // reads as 1 hour and 0 minutes, not as 60 minutes.
    const Case cases[] = {
        {"twenty minutes ago", 20, 20 * 60, 0, 40},
        {"twenty minutes and a second ago", 20, 20 * 60 + 1, 0, 39},
        {"just now", 20, 0, 1, 0},
        {"over an hour ago, not yet credited", 20, kHour + 5 * 60, 0, 0},
        {"below the limit", 19, 20 * 60, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetViews(AdsType::Cash, c.count, m_Now - c.age);
        EXPECT_EQ(AdsManager::GetRemainHoursForNextWatch(AdsType::Cash), c.hours);
        EXPECT_EQ(AdsManager::GetRemainMinutesForNextWatch(AdsType::Cash), c.minutes);
    }
    // The span itself is stamp + one hour - now, negative once the hour is over.
    SetViews(AdsType::Cash, 20, m_Now - kHour - 5 * 60);
    // The hour and minute readers clamp at zero, but this span does not: 65 minutes after the
    // stamp it is -300 seconds.
    EXPECT_EQ(AdsManager::GetTimeSpanForNextWatch(AdsType::Cash).count(), -5 * 60);
}

TEST_F(AdsManagerTest, AnUnknownTypeIsRefused)
{
    // No enumerator has this value, so the cast is the way to reach the error path.
    const auto bad = static_cast<AdsType>(7);
    // Both key functions share one signature, so a single loop over their pointers covers them.
    for (auto key : {&AdsManager::GetAdsKey, &AdsManager::GetAdsLastTimeKey})
    {
        try
        {
            key(bad);
            ADD_FAILURE() << "no error";
        }
        catch (const engine::Exception& e)
        {
            EXPECT_STREQ(e.what(), "Invalid Ads Type: 7");
        }
    }
    // The type is rejected before an advert opens, as the next check shows, so the empty callbacks
    // are of no consequence.
    EXPECT_THROW(AdsManager::ShowAds(bad, {}, {}), engine::Exception);
    EXPECT_FALSE(House().IsShowing());
}
