/*
 * Checks how kill points are worked out, attached to an enemy and counted. The same scaling by
 * difficulty is tested first as a plain function and then through the game mode, which writes the
 * result into the KillReward component beside the Enemy. The counter is tested as a single
 * instance that rewrites its text whenever a value is set.
 */
#include "platform/core/EngineFixture.h"

#include "combatants/Enemy.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "match/GameModeBase.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"

using namespace engine;
using TessarokGame::Difficulty;

TEST(KillRewardTest, DifficultyRaisesByTheWholePartOfAQuarterOrAHalf)
{
    // The raise is cut to a whole number before it counts: 12 on Hardcore gains 3 and gives 15,
    // while 15 on Insane gains 7.5, cut to 7, and gives 22.
    struct Case
    {
        int points;
        Difficulty difficulty;
        int expected;
    };
    // A plain zombie of wave 1 on each difficulty, and a wave-15 Brute (2 × 15 + 90).
    for (Case c : {Case{10, Difficulty::Standard, 10}, Case{12, Difficulty::Hardcore, 15},
                   Case{15, Difficulty::Insane, 22}, Case{120, Difficulty::Standard, 120},
                   Case{120, Difficulty::Hardcore, 150}, Case{120, Difficulty::Insane, 180}})
        EXPECT_EQ(KillReward::ForDifficulty(c.points, c.difficulty), c.expected)
            << c.points << " on " << static_cast<int>(c.difficulty);
    // A value that is none of the difficulties throws instead of falling back to the unscaled
    // points.
    EXPECT_THROW(KillReward::ForDifficulty(10, static_cast<Difficulty>(5)), Exception);
}

class PointsTest : public EngineTest
{
protected:
    void TearDown() override
    {
        // The difficulty is global, so the Hardcore set by a test would otherwise carry over into
        // the next one.
        GlobalData::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(PointsTest, TheModeSetsAZombiesRewardForTheDifficulty)
{
    auto& zombie = Active().CreateObject("Zombie");
    zombie.AddComponent<KillReward>();
    Enemy& enemy = zombie.AddComponent<Enemy>();
    // 10 is what the component holds before a mode sets anything.
    EXPECT_EQ(zombie.GetComponent<KillReward>()->points, 10);
    GlobalData::Difficulty = Difficulty::Hardcore;
    GameModeBase::SetKillReward(enemy, 12);
    EXPECT_EQ(zombie.GetComponent<KillReward>()->points, 15);

    auto& bare = Active().CreateObject("Bare").AddComponent<Enemy>();
    try
    {
        // This enemy has no KillReward beside it, and the mode reports that by throwing; reaching
        // FAIL means it stayed silent.
        GameModeBase::SetKillReward(bare, 12);
        FAIL();
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "Target Enemy doesn't have KillReward Component.");
    }
}

TEST_F(PointsTest, ASecondCounterGoesAndTheTextShowsTheLastValueSet)
{
    Application::SetContentPath(TESSAROK_CONTENT_DIR);
    SettingsStore::Instance().SetInt("LanguageSet", 1);
    Active().CreateObject("Language").AddComponent<LanguageManager>();
    auto& canvas = Active().CreateObject("Canvas");
    auto& text = canvas.AddComponent<ui::Text>();
    auto& first = Active().CreateObject("Points").AddComponent<PointSystem>();
    first.pointsText = &text;
    Frames(1);
    first.SetPoints(250);
    EXPECT_EQ(text.text, "250 PTS");

    auto& second = Active().CreateObject("Points again").AddComponent<PointSystem>();
    // The address is taken while the second counter still exists. The coming frame destroys its
    // object, after which only the Ref may be asked about it.
    GameObject* secondObject = &second.Owner();
    Ref<GameObject> gone(secondObject);
    Frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(PointSystem::Instance(), &first);
    EXPECT_EQ(first.Points(), 250);

    // The same value writes the text again; no bound below.
    text.text = "changed";
    first.SetPoints(250);
    EXPECT_EQ(text.text, "250 PTS");
    first.SetPoints(-40);
    EXPECT_EQ(first.Points(), -40);
    EXPECT_EQ(text.text, "-40 PTS");
}
