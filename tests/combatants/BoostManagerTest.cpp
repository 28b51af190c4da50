/*
 * Checks how boosts start from skill levels, add up, run out and reach the display text. The tests
 * drive a real manager through match frames and game time, then compare its totals and the text it
 * writes. The manager does nothing until both the profile and the language are marked ready, so
 * each fixture test does that before giving boosts. The text formatting is checked on its own,
 * without a scene.
 */
#include "MatchFixture.h"

#include "combatants/BoostManager.h"
#include "match/UIManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

using namespace engine;

class BoostManagerTest : public MatchTest
{
protected:
    /// A display with a boost text, and the manager; the profile and language are ready.
    BoostManager& Make()
    {
        // The display and its text exist before the manager, so the first boost given already has
        // somewhere to be written. The single frame lets the manager start, as both things it
        // waits for are ready by then.
        auto& hud = Active().CreateObject("HUD");
        m_Ui = &hud.AddComponent<UIManager>();
        m_Text = &Active().CreateObject("BoostText", &hud.GetTransform()).AddComponent<ui::Text>();
        m_Ui->boostText = m_Text;
        ProfileAndLanguageReady();
        auto& boosts = Active().CreateObject("BoostManager").AddComponent<BoostManager>();
        Frames(1);
        return boosts;
    }
    // Valid only after Make, which sets m_Text; a test that builds its own manager must not call
    // this.
    std::string& Shown() { return m_Text->text; }

    UIManager* m_Ui = nullptr;
    ui::Text* m_Text = nullptr;
};

TEST_F(BoostManagerTest, SkillsSetTheStartAfterTheProfileAndLanguageAreReady)
{
    // The levels are set before anything is marked ready, because the manager reads them once,
    // when it starts.
    Skills().SteadyAim = 2;
    Skills().EagleEye = 1;
    Skills().BattleSense = 3;
    Skills().Scout = 5;
    Skills().ReloadExpert = 1;
    Skills().Avenger = 4; // not a boost at start
    MarkReady({PlayerDataManager::kClassName});
    auto& boosts = Active().CreateObject("BoostManager").AddComponent<BoostManager>();
    Frames(3);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0) << "waits for the language as well";
    // The manager counts as loaded only once its start values are in place, so others waiting for
    // it never see zeros.
    EXPECT_FALSE(DependencyController::IsLoaded<BoostManager>());

    MarkReady({LanguageManager::kClassName});
    Frames(1);
    EXPECT_FLOAT_EQ(boosts.RecoilBoost(), 0.2f);
    EXPECT_FLOAT_EQ(boosts.AccuracyBoost(), 0.05f);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.12f);
    EXPECT_FLOAT_EQ(boosts.SpeedBoost(), 0.1f);
    EXPECT_FLOAT_EQ(boosts.ReloadBoost(), 0.05f);
    EXPECT_FLOAT_EQ(boosts.DamageReductionBoost(), 0);
    ASSERT_TRUE(DependencyController::IsLoaded<BoostManager>());
    EXPECT_EQ(DependencyController::Table().at(BoostManager::kClassName), DependencyType::Local);
    EXPECT_EQ(BoostManager::Instance(), &boosts);
}

TEST_F(BoostManagerTest, TimedBoostsStackAndEachTakesBackItsOwn)
{
    auto& boosts = Make();
    // The 0.2 boost ends at 5 s and the 0.1 boost at 10 s; the checks fall 0.1 s either side of
    // each end, at 4.9, 5.1, 9.9 and 10.1 s.
    boosts.GiveDamageBoost(0.1f, 10);
    boosts.GiveDamageBoost(0.2f, 5);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.3f);
    EXPECT_EQ(Shown(), "Damage +30%\n");
    Seconds(4.9);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.3f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.1f);
    EXPECT_EQ(Shown(), "Damage +10%\n");
    Seconds(4.8);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.1f);
    Seconds(0.2);
    // Adding and subtracting floats can leave a tiny remainder, so an exact zero is not expected.
    EXPECT_NEAR(boosts.DamageBoost(), 0, 1e-6);
    EXPECT_EQ(Shown(), "");

    // Game time only: a paused match keeps its boosts.
    boosts.GiveMoveSpeedBoost(0.04f, 1);
    Time::SetTimeScale(0);
    Seconds(3);
    EXPECT_FLOAT_EQ(boosts.SpeedBoost(), 0.04f);
    Time::SetTimeScale(1);
    Seconds(1.1);
    EXPECT_NEAR(boosts.SpeedBoost(), 0, 1e-6);
}

TEST_F(BoostManagerTest, AUniqueIdHoldsOneAmountAndANewGiveRestartsItsTime)
{
    auto& boosts = Make();
    boosts.GiveUniqueDamageBoost(0.16f, 5, "Skill_KillerInstinct");
    Seconds(3);
    // Given again at 3 s, the boost now ends at 8 s; the checks at 7.9 and 8.1 s tell this from
    // the first end at 5 s and from a stacked 0.32.
    boosts.GiveUniqueDamageBoost(0.16f, 5, "Skill_KillerInstinct");
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.16f);
    Seconds(4.9); // 7.9 s after the first give: the first time is void
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.16f);
    Seconds(0.2);
    EXPECT_NEAR(boosts.DamageBoost(), 0, 1e-6);

    const float endless = std::numeric_limits<float>::max();
    boosts.GiveUniqueDamageBoost(0.12f, endless, "Skill_Berserker");
    float afterFirst = boosts.DamageBoost();
    boosts.GiveUniqueDamageBoost(0.04f, endless, "Skill_Berserker");
    // The second amount replaces the first: 0.12 becomes 0.04, a drop of 0.08, where adding would
    // give 0.16.
    EXPECT_NEAR(boosts.DamageBoost(), afterFirst - 0.08f, 1e-6);
    EXPECT_EQ(Shown(), "Damage +4%\n");

    // Taken back early: its time running out later changes nothing.
    boosts.GiveUniqueDamageReductionBoost(0.25f, 2, "Skill_HardTrained");
    EXPECT_EQ(Shown(), "Damage +4%\nReduction +25%\n");
    boosts.TakeUniqueDamageReductionBoost("Skill_HardTrained");
    EXPECT_NEAR(boosts.DamageReductionBoost(), 0, 1e-6);
    // The wait passes the 2 s of the boost taken back; if its end still subtracted 0.25, this 0.1
    // would fall to -0.15.
    boosts.GiveDamageReductionBoost(0.1f, 100);
    Seconds(3);
    EXPECT_FLOAT_EQ(boosts.DamageReductionBoost(), 0.1f);

    // An id not held, and the kinds that are not shown, leave the display as it is.
    Shown() = "untouched";
    // Any refresh of the display would overwrite the marker text. The 1.5 s wait covers the end of
    // both 1 s boosts, so neither their start nor their end may write.
    boosts.TakeUniqueDamageBoost("Skill_KillingBlow");
    boosts.TakeUniqueDamageReductionBoost("Skill_Berserker"); // held as damage, not as reduction
    boosts.GiveAccuracyBoost(0.3f, 1);
    boosts.GiveRecoilBoost(0.3f, 1);
    Seconds(1.5);
    EXPECT_EQ(Shown(), "untouched");
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.04f);
}

TEST_F(BoostManagerTest, PermanentBoostsAndAMatchWithoutDisplay)
{
    ProfileAndLanguageReady();
    auto& boosts = Active().CreateObject("BoostManager").AddComponent<BoostManager>();
    Frames(1);
    // Guards the premise of the test: with no display, every give and take below must still work
    // and log no error.
    ASSERT_EQ(UIManager::Instance(), nullptr);
    boosts.GivePermanentMoveSpeedBoost(0.1f);
    boosts.GivePermanentReloadBoost(0.2f);
    boosts.GivePermanentDamageBoost(0.05f);
    // A permanent boost has no id or time, so it is taken back by passing the same amount.
    boosts.TakePermanentReloadBoost(0.2f);
    EXPECT_FLOAT_EQ(boosts.SpeedBoost(), 0.1f);
    EXPECT_NEAR(boosts.ReloadBoost(), 0, 1e-6);
    EXPECT_FLOAT_EQ(boosts.DamageBoost(), 0.05f);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST(BoostText, OneLinePerBoostAboveZeroAsPercentWithTwoDecimals)
{
    struct Case
    {
        float damage, reduction, speed, reload;
        std::string text;
    };
    // Traced: 0.12345 is 12.345 percent and rounds to 12.35, while 0.125 shows as 12.5 with no
    // trailing zero. The 1e-7 and -0.1 values give no line at all, and the remaining lines keep
    // the order damage, reduction, speed, reload.
    for (const Case& c : {
             Case{0, 0, 0, 0, ""},
             Case{0.125f, 0, 0, 0, "Damage +12.5%\n"},
             Case{0.05f, 0, 0, 0, "Damage +5%\n"},
             Case{1e-7f, 0, 0, 0, ""}, // what is left of boosts given and taken back
             Case{-0.1f, 0.3f, 0.2f, 0.1f, "Reduction +30%\nSpeed +20%\nReload +10%\n"},
             Case{0.12345f, 0, 0, 1.5f, "Damage +12.35%\nReload +150%\n"},
         })
        EXPECT_EQ(UIManager::BoostText(c.damage, c.reduction, c.speed, c.reload), c.text);
}
